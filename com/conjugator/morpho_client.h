// The evaluator client of conjugator.dll: the evaluator's class morpho of
// radicor.dll, reached through COM by its class id only.
//
// It connects on first use: to a running morpho object registered for the
// class id, else to a new one (in-process or local server). The thread that
// connected calls the interface directly; the object is also kept in the
// process's global interface table, so the one client of the process serves
// every apartment (COM marshals the calls to the apartment of the object). The
// table holds the object's IUnknown, not Imorpho: Wine builds the stub of a
// dual interface from its type information and keeps about 2 KB of it for good
// when it goes, which a client connected and released over and over would
// pay each time. The first query from another apartment asks the IUnknown for
// Imorpho, which makes that stub, and enters the interface in the table too;
// every query from another apartment takes one interface from the table for
// its three steps, a new proxy, which costs a round trip to make and another
// to release.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <string>

#include "com/common/bstr.h"
#include "service/morpho.h"

namespace conjugator {

class MorphoClient final : public service::Tmorpho {
 public:
  MorphoClient() = default;
  ~MorphoClient() override;
  MorphoClient(const MorphoClient&) = delete;
  MorphoClient& operator=(const MorphoClient&) = delete;

  // language, through the method table.
  void SetLanguage(std::int32_t langid) override;
  // inflectedform, late-bound through IDispatch by name.
  void SetInflectedForm(std::u16string_view text) override;
  // getinfinitiveraw, through the method table.
  std::u16string ReadInfinitiveRaw() override;
  std::u16string Query(std::int32_t langid, std::u16string_view text) override;
  // The candidate list narrowed from the evaluator's own string, which runs to
  // kilobytes, without a copy between; the form widened straight into the
  // string passed.
  void QueryCodePage(std::int32_t langid, std::string_view text, std::string& answer) override;

 private:
  // The three steps of a query; the answer is the evaluator's string.
  com::OwnedBstr QueryRaw(std::int32_t langid, BSTR form);
  // The connected interface, for the calling thread.
  Microsoft::WRL::ComPtr<IDispatch> Interface();

  Microsoft::WRL::ComPtr<IDispatch> direct_;  // null: not connected
  DWORD owner_ = 0;                           // the thread that connected
  Microsoft::WRL::ComPtr<IGlobalInterfaceTable> table_;
  DWORD cookie_ = 0;                          // the object's IUnknown in the global interface table; 0: not there
  DWORD interfaceCookie_ = 0;                 // Imorpho there, once another apartment asked for it
};

}  // namespace conjugator
