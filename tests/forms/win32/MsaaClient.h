// SPDX-License-Identifier: MIT
// What the MSAA clients among the tests ask of an IAccessible, as plain values:
// a child's text or number, read through the getter named.
#pragma once

#include <string>

#include "forms/win32/WideText.h"
#include "forms/win32/WinApi.h"

namespace msaa_client {

inline VARIANT Child(LONG id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

using TextGetter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
using NumberGetter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, VARIANT*);

// The text `get` gives of child `id`, "" when it gives none.
inline std::string TextOf(TextGetter get, IAccessible& object, LONG id) {
  BSTR text = nullptr;
  if ((object.*get)(Child(id), &text) != S_OK || text == nullptr) return "";
  const std::string narrow = forms::win32::Narrow(text);
  SysFreeString(text);
  return narrow;
}

// The number `get` gives of child `id`, -1 when it gives none.
inline LONG NumberOf(NumberGetter get, IAccessible& object, LONG id) {
  VARIANT out;
  VariantInit(&out);
  return (object.*get)(Child(id), &out) == S_OK && out.vt == VT_I4 ? out.lVal : -1;
}

}  // namespace msaa_client
