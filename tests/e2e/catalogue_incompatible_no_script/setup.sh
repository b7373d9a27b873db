mkdir -p data
cp "$CELOVINE/cometfil" data/
printf '\x66\x66\xa6\x40' > data/starfile
export CELOVINE="$PWD/data/"
