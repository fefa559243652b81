' What a script client pays for one late-bound call of the class verb, run by
' cscript: GetInflectionW, GetVerbType and DataBaseisopen, beside an empty loop
' and a trivial member of another server (Scripting.Dictionary's Count) for
' the script host's own cost. Needs conjugator.dll registered (scripts/demo
' leaves it so in build/demo/wineprefix):
'
'   WINEPREFIX=$PWD/build/demo/wineprefix WINEDEBUG=-all \
'     /usr/lib/wine/wine64 cscript //nologo bench/verb_calls.vbs [calls]
'
' Each line is the best of three runs of `calls` calls (default 100,000), in
' microseconds per call. Timer counts in steps of a few milliseconds: keep a
' run well above a tenth of a second.
Option Explicit
Dim calls, v, d, best, r, i, start, spent, x

calls = 100000
If WScript.Arguments.Count > 0 Then calls = CLng(WScript.Arguments(0))
Set v = CreateObject("kolvane.verb")
Set d = CreateObject("Scripting.Dictionary")

Sub Report(label)
  WScript.Echo Left(label & Space(36), 36) & Right(Space(8) & FormatNumber(best * 1000000 / calls, 2), 8) & _
               " us per call (" & calls & " calls x 3)"
End Sub

' One measurement per member: the loop is written out for each, so that the
' script host's only extra work is the loop itself.
best = 1E+30
For r = 1 To 3
  start = Timer
  For i = 1 To calls
  Next
  spent = Timer - start
  If spent < best Then best = spent
Next
Report "empty loop"

best = 1E+30
For r = 1 To 3
  start = Timer
  For i = 1 To calls
    x = d.Count
  Next
  spent = Timer - start
  If spent < best Then best = spent
Next
Report "Scripting.Dictionary.Count"

best = 1E+30
For r = 1 To 3
  start = Timer
  For i = 1 To calls
    x = v.GetInflectionW("cantar", 1, 0, 1)
  Next
  spent = Timer - start
  If spent < best Then best = spent
Next
Report "GetInflectionW(""cantar"", 1, 0, 1)"

best = 1E+30
For r = 1 To 3
  start = Timer
  For i = 1 To calls
    x = v.GetVerbType("cantar", 1)
  Next
  spent = Timer - start
  If spent < best Then best = spent
Next
Report "GetVerbType(""cantar"", 1)"

best = 1E+30
For r = 1 To 3
  start = Timer
  For i = 1 To calls
    x = v.DataBaseisopen
  Next
  spent = Timer - start
  If spent < best Then best = spent
Next
Report "DataBaseisopen"
