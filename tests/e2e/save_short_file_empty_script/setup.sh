# The 40-line layout without its last line.
for i in $(seq 1 39); do echo 1; done > celovine.mnu
