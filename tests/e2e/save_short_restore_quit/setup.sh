# A save file of 39 lines under another name, made for Restore.
for i in $(seq 1 39); do echo 1; done > short.mnu
