# A FIFO with nobody reading it stands for the printer.
mkfifo printer.fifo
