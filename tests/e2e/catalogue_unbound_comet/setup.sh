mkdir -p data
cp "$CELOVINE/starfile" data/
printf 'p 1986.1 170.0 58.1 76.0 17.9 0.967 162.2 Good\np 1990.0 10 20 5.0 2.9 1.0 3.0 Unbound\n' > data/cometfil
export CELOVINE="$PWD/data/"
