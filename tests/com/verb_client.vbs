' A VBScript client of the class verb: conjugates, asks the database and the
' tables, sets an option and reads an error of the server. Its argument is the
' folder of the DLL and its data files. Ends with "N passed, N failed".
Option Explicit
Dim passed, failed, v, fso, folder, lock, answer
passed = 0
failed = 0

Sub Check(what, got, want)
  If got = want Then
    passed = passed + 1
  Else
    failed = failed + 1
    WScript.Echo "FAIL " & what & ": [" & got & "], expected [" & want & "]"
  End If
End Sub

folder = WScript.Arguments(0)
Set fso = CreateObject("Scripting.FileSystemObject")
Set v = CreateObject("kolvane.verb")

' Script files are read as ANSI text: Chr gives the accented letters.
Check "GetInflectionW", v.GetInflectionW("cantar", 1, 0, 0), "canto/cantas/canta/cantamos/cant" & Chr(225) & "is/cantan/"
Check "GetInflection cell", v.GetInflection("cantar", 1, 4, 3), "cant" & Chr(243)
Check "beyond the last cell", v.GetInflectionW("cantar", 1, 0, 7), ""
Check "DataBaseisopen", v.DataBaseisopen, True
Check "GetVerbCount", v.GetVerbCount(1), 6
Check "GetVerb", v.GetVerb(1, 1), "amar"
Check "GetLanguageName", v.GetLanguageName(65537), "Spanish"
Check "GetVerbsofsametype", v.GetVerbsofsametype(1, 5, 2), "amar;cantar"
Check "GetTranslation", v.GetTranslation(1, 20, "cantar"), "sing/"
Check "GetTenseNames", Left(v.GetTenseNames(1), 14), "Nominal forms("
v.optLEsp_voseo = 1
Check "voseo", v.GetInflectionW("cantar", 1, 4, 2), "cantastes"
v.optLEsp_voseo = 0
Check "voseo off", v.GetInflectionW("cantar", 1, 4, 2), "cantaste"

' A text that can name no verb is answered as a verb the library does not know.
Check "notation in a verb", v.GetInflectionW("can;tar", 1, 0, 0), ""
Check "NUL in a verb", v.GetVerbType("can" & Chr(0) & "tar", 1), 0
Check "a cell mark in a verb", v.VerbExists("can/tar", 1), False
Check "the verb itself", v.GetInflectionW("cantar", 1, 0, 1), "canto"

' An error of the server: a translation file that another holder keeps locked.
Set lock = fso.OpenTextFile(fso.BuildPath(folder, "trans.key"), 8)
On Error Resume Next
answer = v.GetTranslation(1, 20, "cantar")
Check "error number", Hex(Err.Number), "8000FFFF"
Check "error source", Err.Source, "kolvane.verb"
Check "error description", Err.Description, "Cannot open file " & fso.BuildPath(folder, "trans.key")
Err.Clear
On Error Goto 0
lock.Close
Check "after the error", v.GetTranslation(1, 20, "cantar"), "sing/"

WScript.Echo passed & " passed, " & failed & " failed"
