#!/bin/sh
# regsvr32 registers a COM server DLL with exactly its keys and removes them
# again; a path with a blank is registered in its short form.
#   registration.sh WINE-RUN DLL WINEPREFIX CLSID LIBID PROGID DESCRIPTION LIBRARY-HELP THREADING-MODEL
# (DESCRIPTION is the coclass's help string, LIBRARY-HELP the type library's;
# an empty THREADING-MODEL means no ThreadingModel value.)
wine=$1
dll=$2
prefix=$3
clsid=$4
libid=$5
progid=$6
description=$7
library=$8
threading=$9
name=${dll##*/}
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The value of NAME ("(Default)" or a value name) of KEY, as reg query shows it.
value() {  # key name
  "$wine" reg query "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^    $2    REG_SZ    //p"
}

expect() {  # key name value
  got=$(value "$1" "$2")
  [ "$got" = "$3" ] || fail "$1 $2: '$got', expected '$3'"
}

expect_gone() {  # key
  "$wine" reg query "$1" >/dev/null 2>&1 && fail "$1 is still there"
}

regsvr32() {  # arguments
  "$wine" regsvr32 /s "$@"
  rc=$?
  [ $rc -eq 0 ] || fail "regsvr32 $*: exit $rc"
}

windows_path=$("$wine" winepath -w "$dll" | tr -d '\r')

regsvr32 "$windows_path"
expect "HKCR\\CLSID\\$clsid" '(Default)' "$description"
expect "HKCR\\CLSID\\$clsid\\InprocServer32" '(Default)' "$windows_path"
expect "HKCR\\CLSID\\$clsid\\InprocServer32" 'ThreadingModel' "$threading"
expect "HKCR\\CLSID\\$clsid\\ProgID" '(Default)' "$progid"
expect "HKCR\\CLSID\\$clsid\\Version" '(Default)' '1.0'
expect "HKCR\\CLSID\\$clsid\\TypeLib" '(Default)' "$libid"
expect "HKCR\\$progid" '(Default)' "$description"
expect "HKCR\\$progid\\Clsid" '(Default)' "$clsid"
expect "HKCR\\TypeLib\\$libid\\1.0" '(Default)' "$library"
# The library's path, under whatever locale the type library names.
win64=$("$wine" reg query "HKCR\\TypeLib\\$libid\\1.0" /s 2>/dev/null | tr -d '\r' |
        awk '/\\win64$/ { key = 1; next } key && /REG_SZ/ { sub(/^ *\(Default\) +REG_SZ +/, ""); print; exit }')
[ "$win64" = "$windows_path" ] || fail "type library path '$win64', expected '$windows_path'"
subkeys=$("$wine" reg query "HKCR\\CLSID\\$clsid" 2>/dev/null | tr -d '\r' | grep -c "^HKEY_CLASSES_ROOT\\\\CLSID\\\\$clsid\\\\")
[ "$subkeys" = 4 ] || fail "CLSID key has $subkeys subkeys, expected 4"

regsvr32 /u "$windows_path"
expect_gone "HKCR\\CLSID\\$clsid"
expect_gone "HKCR\\$progid"
expect_gone "HKCR\\TypeLib\\$libid"

# A folder with a blank (one per DLL, as the servers' tests may run at once):
# the short path, which holds none.
folder="kolvane ${name%.*}"
blank="$prefix/drive_c/$folder"
mkdir -p "$blank"
cp "$dll" "$blank/$name"
regsvr32 "C:\\$folder\\$name"
server=$(value "HKCR\\CLSID\\$clsid\\InprocServer32" '(Default)')
case "$server" in
  *' '* | '') fail "server path '$server' holds a blank" ;;
  [Cc]:\\*.[Dd][Ll][Ll]) ;;
  *) fail "server path '$server' is no short path of C:\\$folder\\$name" ;;
esac
regsvr32 /u "C:\\$folder\\$name"
expect_gone "HKCR\\CLSID\\$clsid"
rm -rf "$blank"

echo "registration: $failures failed"
[ $failures -eq 0 ]
