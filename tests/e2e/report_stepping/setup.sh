# The default place with the update mode 4 (days) at rate 1 in the save file.
mkdir -p data
cp "$repo/data/starfile" "$repo/data/cometfil" data/
printf '%s\n' "Stepping" 1 93.210 45.050 6 180.000 45.000 0 1 1 0 1.750 3.100 4.200 \
    1 1 1 1 1 1 1 1 1 1 1 5 0 0 0 6 30 4 1 6 15 1994 21 30 0 21 > data/celovine.mnu
