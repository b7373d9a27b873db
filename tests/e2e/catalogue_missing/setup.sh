mkdir -p data
cp "$CELOVINE/cometfil" data/
export CELOVINE="$PWD/data/"
