# A data folder of its own: the catalogue files and a save file that puts the
# observer in Sydney (151.21 E, 33.87 S, zone -10).
mkdir -p data
cp "$repo/data/starfile" "$repo/data/cometfil" data/
printf '%s\n' "Sydney" 1 -151.210 -33.870 -10 180.000 45.000 0 1 1 0 1.750 3.100 4.200 \
    1 1 1 1 1 1 1 1 1 1 1 5 0 0 0 6 30 0 1 6 15 1994 21 30 0 21 > data/celovine.mnu
