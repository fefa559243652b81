#!/bin/sh
# A server DLL as it ships: no debug information inside, and a debug link to
# the file beside it that holds it, through which an address of a crash reads
# back as a source line (here: the first export, defined in module.cpp).
#   debug_link.sh OBJDUMP ADDR2LINE DLL...
objdump=$1
addr2line=$2
shift 2
failures=0
for dll in "$@"; do
  sections=$("$objdump" -h "$dll")
  if echo "$sections" | grep -q ' \.debug_'; then
    echo "FAIL: $dll holds debug information"
    failures=$((failures + 1))
  fi
  if [ ! -f "$dll.debug" ]; then
    echo "FAIL: no $dll.debug beside it"
    failures=$((failures + 1))
    continue
  fi
  headers=$("$objdump" -p "$dll")
  base=$(echo "$headers" | awk '/^ImageBase/ { print $2 }')
  rva=$(echo "$headers" | awk '/Export RVA/ { print $(NF - 2); exit }')
  where=$("$addr2line" -e "$dll" "$(printf '0x%x' $((0x$base + 0x$rva)))")
  case $where in
    */module.cpp:[0-9]*) echo "$dll: first export at $where" ;;
    *) echo "FAIL: $dll: the first export reads back as '$where'"; failures=$((failures + 1)) ;;
  esac
done
[ $failures -eq 0 ]
