# A first run of the program saves its settings in the working folder.
CELOVINE_SCRIPT="$case_dir/first_run.txt" "$program" -w > first_run.log 2>&1
