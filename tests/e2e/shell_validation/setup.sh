# A save file with settings out of range (as a hand-edited file could hold
# them), beside the shipped catalogue.
ln -s "$repo/data/starfile" starfile
ln -s "$repo/data/cometfil" cometfil
printf '%s\n' "crafted settings" 1 999.000 99.900 99 180.000 95.000 0 1 1 0 1.750 3.100 4.200 \
    1 1 1 1 1 1 1 1 1 1 1 5 75 -120 0 0 0 0 1 6 15 1994 21 30 0 21 > celovine.mnu
