#!/bin/sh
# Runs a VBScript client of conjugator.dll with Wine's cscript: registers the
# DLL, runs the script with the DLL's folder as its argument, unregisters.
# cscript exits 0 even when the script fails, so the caller checks the
# script's own closing line.
#   vbscript.sh WINE-RUN DLL SCRIPT
wine=$1
dll=$("$1" winepath -w "$2" | tr -d '\r')
script=$("$1" winepath -w "$3" | tr -d '\r')
folder=${dll%\\*}
"$wine" regsvr32 /s "$dll" || { echo "regsvr32 failed"; exit 1; }
"$wine" cscript //nologo "$script" "$folder" | tr -d '\r'
"$wine" regsvr32 /u /s "$dll"
