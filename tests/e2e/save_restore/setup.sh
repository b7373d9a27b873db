# A file saved with the stepped clock in hours, local noon of 1990-06-15 in
# zone 6, other cutoffs, and a comment longer than a line.
{
    printf '%s\n' "$(printf 'c%.0s' {1..100})" 2 93.210 45.050 6 180.000 45.000 0 0 1 1
    printf '%s\n' 2.500 3.500 5.500 1 1 1 1 1 1 1 1 1 1 1 5 0 0 0 6 30
    printf '%s\n' 3 1 6 15 1990 12 0 0 21
} > celovine.mnu
