# A hand-edited file whose longitude line holds 200 digits (more than a line
# of the file keeps), beside the shipped catalogue.
ln -s "$repo/data/starfile" starfile
ln -s "$repo/data/cometfil" cometfil
{
    printf '%s\n' "huge longitude" 1 "$(printf '9%.0s' {1..200}).000" 45.050 6 180.000 45.000 0 1 1 0
    printf '%s\n' 1.750 3.100 4.200 1 1 1 1 1 1 1 1 1 1 1 5 0 0 0 6 30
    printf '%s\n' 0 1 6 15 1994 21 30 0 21
} > celovine.mnu
