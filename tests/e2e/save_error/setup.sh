# A folder where the save file would go.
mkdir celovine.mnu
echo old > celovine.mnu/keep
