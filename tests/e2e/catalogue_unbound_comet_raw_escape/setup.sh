mkdir -p data
cp "$CELOVINE/starfile" data/
# An unbound comet whose name field carries a terminal title sequence and a
# screen clear; the line must reach standard output with them escaped.
printf 'p 2000 10 20 5 3 1.5 10 \033]0;PWNED-TITLE\007\033[2J\\end\n' > data/cometfil
export CELOVINE="$PWD/data/"
