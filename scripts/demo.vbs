' The demo session: a VBScript client of the class verb. Writes its report as
' UTF-16 text to the file named by its argument.
Option Explicit
Dim fso, out, v, langs, i

Set fso = CreateObject("Scripting.FileSystemObject")
Set out = fso.CreateTextFile(WScript.Arguments(0), True, True)
Set v = CreateObject("kolvane.verb")

Sub Say(text)
  out.WriteLine text
End Sub

' One tense of a verb, cell by cell.
Sub Conjugate(verb, langid, tenseid, tense)
  Dim forms, cells, k
  forms = v.GetInflectionW(verb, langid, tenseid, 0)
  cells = Split(forms, "/")
  Say v.GetLanguageName(langid) & ", " & v.GetInflectionW(verb, langid, 20, 1) & " (" & tense & "):"
  For k = 0 To UBound(cells) - 1
    Say "    " & v.GetPronoun(verb, langid, tenseid, k + 1) & " " & cells(k)
  Next
End Sub

' A tense-name tree, one node a line, indented by level.
Sub Tree(langid)
  Dim nodes, node, level, k
  level = 0
  nodes = Split(v.GetTenseNames(langid), "/")
  For k = 0 To UBound(nodes) - 1
    node = nodes(k)
    If Left(node, 1) = "+" Then
      level = level + 1
      node = Mid(node, 2)
    End If
    Do While Left(node, 1) = "-"
      level = level - 1
      node = Mid(node, 2)
    Loop
    Say Space(4 + 2 * level) & node
  Next
End Sub

v.optLEsp_pronoun = 1
v.optLPor_pronoun = 1
Say "Conjugations (GetInflectionW, pronouns from GetPronoun; * marks an irregular form):"
Conjugate "cantar", 1, 0, "present"
Conjugate "cantar", 1, 4, "preterite"
Conjugate "Sti", 5, 0, "present"
Conjugate "parler", 3, 5, "future"
Conjugate "cantare", 4, 7, "conditional"
Say ""
Say "The tense-name tree of Spanish (tense ids in parentheses):"
Tree 1
Say ""
Say "Verbs in the database:"
langs = Array(1, 2, 3, 4, 5, 6, 7, 8, 9)
For i = 0 To UBound(langs)
  Say "    " & v.GetLanguageName(langs(i)) & ": " & v.GetVerbCount(langs(i))
Next
Say ""
Say "cantar in English: " & v.GetTranslation(1, 20, "cantar")
If v.MorphologyExists Then
  Say "cantamos is a form of: " & Trim(Replace(v.GetInfinitive("cantamos", 1), vbCrLf, " "))
Else
  Say "(no evaluator registered: GetInfinitive answers nothing)"
End If
out.Close
