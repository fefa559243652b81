' What a script client pays for one late-bound call of the class verb, run by
' cscript: GetInflectionW, GetVerbType, DataBaseisopen and GetInfinitive (English
' and French, each beside a GetInflectionW of its language), beside
' an empty loop and a trivial member of another server (Scripting.Dictionary's
' Count) for the script host's own cost. Needs conjugator.dll and radicor.dll
' registered (scripts/demo leaves them so in build/demo/wineprefix):
'
'   WINEPREFIX=$PWD/build/demo/wineprefix WINEDEBUG=-all \
'     /usr/lib/wine/wine64 cscript //nologo bench/verb_calls.vbs [calls]
'
' Each line is the best of three runs of `calls` calls (default 100,000), in
' microseconds per call. Timer counts in steps of a few milliseconds: keep a
' run well above a tenth of a second.
Option Explicit
Dim calls, v, d

calls = 100000
If WScript.Arguments.Count > 0 Then calls = CLng(WScript.Arguments(0))
Set v = CreateObject("kolvane.verb")
Set d = CreateObject("Scripting.Dictionary")

' The seconds one run of a loop takes. Each loop is written out and reads local
' variables only, so that the script host's only extra work is the loop itself.
Function Spent(kind)
  Dim i, n, start, x, verb, dictionary
  n = calls
  Set verb = v
  Set dictionary = d
  start = Timer
  Select Case kind
    Case 0
      For i = 1 To n
      Next
    Case 1
      For i = 1 To n
        x = dictionary.Count
      Next
    Case 2
      For i = 1 To n
        x = verb.GetInflectionW("cantar", 1, 0, 1)
      Next
    Case 3
      For i = 1 To n
        x = verb.GetVerbType("cantar", 1)
      Next
    Case 4
      For i = 1 To n
        x = verb.DataBaseisopen
      Next
    Case 5
      For i = 1 To n
        x = verb.GetInfinitive("thought", 20)
      Next
    Case 6
      For i = 1 To n
        x = verb.GetInflectionW("think", 20, 2, 0)
      Next
    Case 7
      For i = 1 To n
        x = verb.GetInfinitive("finissions", 3)
      Next
    Case 8
      For i = 1 To n
        x = verb.GetInflectionW("finir", 3, 1, 0)
      Next
  End Select
  Spent = Timer - start
End Function

Sub Report(label, kind)
  Dim best, r, s
  best = Spent(kind)
  For r = 2 To 3
    s = Spent(kind)
    If s < best Then best = s
  Next
  WScript.Echo Left(label & Space(36), 36) & Right(Space(8) & FormatNumber(best * 1000000 / calls, 2), 8) & _
               " us per call (" & calls & " calls x 3)"
End Sub

Report "empty loop", 0
Report "Scripting.Dictionary.Count", 1
Report "GetInflectionW(""cantar"", 1, 0, 1)", 2
Report "GetVerbType(""cantar"", 1)", 3
Report "DataBaseisopen", 4
Report "GetInfinitive(""thought"", 20)", 5
Report "GetInflectionW(""think"", 20, 2, 0)", 6
Report "GetInfinitive(""finissions"", 3)", 7
Report "GetInflectionW(""finir"", 3, 1, 0)", 8
