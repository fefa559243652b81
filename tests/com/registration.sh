#!/bin/sh
# regsvr32 registers conjugator.dll with exactly its keys and removes them again;
# a path with a blank is registered in its short form.
#   registration.sh WINE-RUN DLL WINEPREFIX
wine=$1
dll=$2
prefix=$3
clsid='{23E648F1-08DB-4CA1-BE47-743727E7D34A}'
libid='{7DB53A3D-FC55-4A12-8323-CD02E78CB3F1}'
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
expect "HKCR\\CLSID\\$clsid" '(Default)' 'kolvane Object'
expect "HKCR\\CLSID\\$clsid\\InprocServer32" '(Default)' "$windows_path"
expect "HKCR\\CLSID\\$clsid\\InprocServer32" 'ThreadingModel' 'Apartment'
expect "HKCR\\CLSID\\$clsid\\ProgID" '(Default)' 'kolvane.verb'
expect "HKCR\\CLSID\\$clsid\\Version" '(Default)' '1.0'
expect "HKCR\\CLSID\\$clsid\\TypeLib" '(Default)' "$libid"
expect 'HKCR\kolvane.verb' '(Default)' 'kolvane Object'
expect 'HKCR\kolvane.verb\Clsid' '(Default)' "$clsid"
expect "HKCR\\TypeLib\\$libid\\1.0" '(Default)' 'Project1 Library'
expect "HKCR\\TypeLib\\$libid\\1.0\\409\\win64" '(Default)' "$windows_path"
subkeys=$("$wine" reg query "HKCR\\CLSID\\$clsid" 2>/dev/null | tr -d '\r' | grep -c "^HKEY_CLASSES_ROOT\\\\CLSID\\\\$clsid\\\\")
[ "$subkeys" = 4 ] || fail "CLSID key has $subkeys subkeys, expected 4"

regsvr32 /u "$windows_path"
expect_gone "HKCR\\CLSID\\$clsid"
expect_gone 'HKCR\kolvane.verb'
expect_gone "HKCR\\TypeLib\\$libid"

# A folder with a blank: the short path, which holds none.
blank="$prefix/drive_c/kolvane test"
mkdir -p "$blank"
cp "$dll" "$blank/conjugator.dll"
regsvr32 'C:\kolvane test\conjugator.dll'
server=$(value "HKCR\\CLSID\\$clsid\\InprocServer32" '(Default)')
case "$server" in
  *' '* | '') fail "server path '$server' holds a blank" ;;
  [Cc]:\\*.[Dd][Ll][Ll]) ;;
  *) fail "server path '$server' is no short path of C:\\kolvane test\\conjugator.dll" ;;
esac
regsvr32 /u 'C:\kolvane test\conjugator.dll'
expect_gone "HKCR\\CLSID\\$clsid"
rm -rf "$blank"

echo "registration: $failures failed"
[ $failures -eq 0 ]
