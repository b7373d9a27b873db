# The default place with trails on, no stars, and the update mode 2
# (minutes) at rate 30.
mkdir -p data
cp "$repo/data/starfile" "$repo/data/cometfil" data/
printf '%s\n' "Stepping" 1 93.210 45.050 6 180.000 45.000 1 0 1 0 1.750 3.100 4.200 \
    1 1 1 1 1 1 1 1 1 1 1 5 0 0 0 6 30 2 30 6 15 1994 21 30 0 21 > data/celovine.mnu
