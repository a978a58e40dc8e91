/*
 * Reads what another process's windows tell assistive technology, through Active Accessibility and
 * through UI Automation. ReadClient and the event callback each obtain an accessible object and
 * hand it to Read, which gathers its texts, role and state into one record. DescriptionEvents
 * installs a hook whose callback appends to a list shared by the whole process, and the callback
 * runs only while the hooking thread handles messages. ReadElement asks UI Automation for the same
 * window and needs COM already initialised on the thread, for which ComApartment serves. Failures
 * are returned as text in the `error` fields.
 */
#include "Reader.h"

#include <oleacc.h>

#include <cstdio>

namespace e2e {
namespace {

// The interface identifiers, spelled out: with mingw-w64, the header's
// IID_IAccessible taken from -loleacc resolves to an import thunk, and a
// call given its address asks for garbage and gets E_NOINTERFACE.
constexpr GUID kIAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
constexpr GUID kCUIAutomation = {
    0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
constexpr GUID kIUIAutomation = {
    0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};

// The beginnings of UI Automation's two interfaces, as far as the calls made
// here (the compiler's headers do not declare them); the methods before
// those are only their places in the table.
struct UiaElement : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetRuntimeId(void**) = 0;
  virtual HRESULT STDMETHODCALLTYPE FindFirst(int, void*, void**) = 0;
  virtual HRESULT STDMETHODCALLTYPE FindAll(int, void*, void**) = 0;
  virtual HRESULT STDMETHODCALLTYPE FindFirstBuildCache(int, void*, void*, void**) = 0;
  virtual HRESULT STDMETHODCALLTYPE FindAllBuildCache(int, void*, void*, void**) = 0;
  virtual HRESULT STDMETHODCALLTYPE BuildUpdatedCache(void*, void**) = 0;
  // COM calls go by position in the table. After the three methods of IUnknown, this one sits at
  // index 10 counted from 0, so adding, removing or reordering a declaration above would call a
  // different method.
  virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue(int property, VARIANT* value) = 0;
};
struct Uia : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE CompareElements(void*, void*, BOOL*) = 0;
  virtual HRESULT STDMETHODCALLTYPE CompareRuntimeIds(void*, void*, BOOL*) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetRootElement(UiaElement**) = 0;
  // This has to stay at index 6, after IUnknown's three methods and the three above.
  virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND window, UiaElement** element) = 0;
};
constexpr int kUiaName = 30005, kUiaHelpText = 30013, kUiaLegacyDescription = 30094,
              kUiaFullDescription = 30159;

std::wstring Failed(const wchar_t* what, HRESULT result) {
  wchar_t text[160];
  // For example, accRole with E_FAIL gives "accRole failed: 0x80004005".
  swprintf(text, 160, L"%ls failed: 0x%08lx", what, static_cast<unsigned long>(result));
  return text;
}

// A text the object answers: empty when it has none (S_FALSE, a null BSTR).
template <class Getter>
std::wstring Text(Getter get, std::wstring* error, const wchar_t* what) {
  BSTR text = nullptr;
  const HRESULT result = get(&text);
  std::wstring got;
  // Only the first failure is kept, so later ones do not hide where the trouble began. S_FALSE
  // counts as success and leaves the error empty.
  if (FAILED(result) && error->empty()) *error = Failed(what, result);
  if (text) {
    // The length comes from the BSTR itself, so embedded nulls survive. The string belongs to the
    // caller and is freed after copying.
    got.assign(text, SysStringLen(text));
    SysFreeString(text);
  }
  return got;
}

// Borrows `object`: the caller keeps its reference and releases it afterwards. One failing
// property does not stop the others from being read.
Accessible Read(IAccessible* object, VARIANT child) {
  Accessible a;
  a.name = Text([&](BSTR* t) { return object->get_accName(child, t); }, &a.error, L"accName");
  a.value = Text([&](BSTR* t) { return object->get_accValue(child, t); }, &a.error, L"accValue");
  a.description = Text([&](BSTR* t) { return object->get_accDescription(child, t); }, &a.error,
                       L"accDescription");
  VARIANT v;
  VariantInit(&v);
  // A role may also come as a string, in which case lVal would be meaningless, so anything but
  // VT_I4 is recorded as an error, even when the call itself succeeded.
  if (HRESULT r = object->get_accRole(child, &v); FAILED(r) || v.vt != VT_I4) {
    if (a.error.empty()) a.error = Failed(L"accRole", r);
  } else {
    a.role = v.lVal;
  }
  // Frees whatever the role answer held and resets the variant to empty before it is reused for
  // the state.
  VariantClear(&v);
  if (HRESULT r = object->get_accState(child, &v); FAILED(r) || v.vt != VT_I4) {
    if (a.error.empty()) a.error = Failed(L"accState", r);
  } else {
    a.state = v.lVal;
  }
  VariantClear(&v);
  return a;
}

// A WinEvent callback receives no user pointer, so the list is static. Watches therefore share it,
// and creating or destroying one empties it for the others: keep one alive at a time.
std::vector<DescriptionEvents::Seen>& Events() {
  static std::vector<DescriptionEvents::Seen> seen;
  return seen;
}

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
  DescriptionEvents::Seen seen{window, object, child, {}};
  IAccessible* found = nullptr;
  VARIANT id;
  VariantInit(&id);
  // The event's ids are turned into an object and a child id, which must be used together: the
  // object may be a parent answering for one of its children. The texts are those held at
  // delivery, which can be later than the change.
  const HRESULT result =
      AccessibleObjectFromEvent(window, DWORD(object), DWORD(child), &found, &id);
  if (SUCCEEDED(result) && found) {
    seen.read = Read(found, id);
    found->Release();
  } else {
    seen.read.error = Failed(L"AccessibleObjectFromEvent", result);
  }
  VariantClear(&id);
  // Events whose object could not be had are recorded too, with the reason in `read.error`.
  Events().push_back(seen);
}

}  // namespace

ComApartment::ComApartment() {
  // S_FALSE, for a thread already in such an apartment, also counts as success and needs its own
  // CoUninitialize. A failed call must not be balanced, hence the flag.
  ready_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}
ComApartment::~ComApartment() {
  if (ready_) CoUninitialize();
}

Accessible ReadClient(HWND window) {
  IAccessible* object = nullptr;
  const HRESULT result = AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), kIAccessible,
                                                    reinterpret_cast<void**>(&object));
  if (FAILED(result) || object == nullptr) {
    Accessible a;
    a.error = Failed(L"AccessibleObjectFromWindow", result);
    return a;
  }
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  // CHILDID_SELF asks about the object itself rather than one of its numbered children.
  self.lVal = CHILDID_SELF;
  Accessible a = Read(object, self);
  object->Release();
  return a;
}

std::wstring RoleText(long role) {
  wchar_t text[128] = {};
  GetRoleTextW(DWORD(role), text, 128);
  return text;
}

DescriptionEvents::DescriptionEvents(DWORD processId) {
  Events().clear();
  // The same event as lower and upper bound limits the hook to that one, and thread 0 takes in
  // every thread of the process. A process id of 0 would mean all processes, so pass that of a
  // started program.
  hook_ = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                          OnEvent, processId, 0, WINEVENT_OUTOFCONTEXT);
}

DescriptionEvents::~DescriptionEvents() {
  // The hook has to be removed on the thread that set it, so the watch must be destroyed where it
  // was created.
  if (hook_) UnhookWinEvent(hook_);
  Events().clear();
}

void DescriptionEvents::Pump() {
  MSG message;
  // Returns as soon as the queue is empty instead of waiting for an event, so a test calls it
  // repeatedly, for instance within WaitUntil. It takes the thread's other messages as well.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The reference is to the live list, so later pumping or clearing changes what it shows.
const std::vector<DescriptionEvents::Seen>& DescriptionEvents::All() const { return Events(); }
void DescriptionEvents::Clear() { Events().clear(); }

Element ReadElement(HWND window) {
  Element e;
  Uia* automation = nullptr;
  HRESULT result = CoCreateInstance(kCUIAutomation, nullptr, CLSCTX_INPROC_SERVER, kIUIAutomation,
                                    reinterpret_cast<void**>(&automation));
  if (FAILED(result) || automation == nullptr) {
    e.error = Failed(L"CoCreateInstance(CUIAutomation)", result);
    return e;
  }
  UiaElement* element = nullptr;
  result = automation->ElementFromHandle(window, &element);
  // The element holds its own reference, so the automation object can go before the element is
  // used.
  automation->Release();
  if (FAILED(result) || element == nullptr) {
    e.error = Failed(L"ElementFromHandle", result);
    return e;
  }
  // Pairs each property with the field it fills, so a further property needs just one more row.
  struct Row {
    int property;
    const wchar_t* what;
    std::wstring* into;
  } rows[] = {{kUiaName, L"Name", &e.name},
              {kUiaHelpText, L"HelpText", &e.helpText},
              {kUiaFullDescription, L"FullDescription", &e.fullDescription},
              {kUiaLegacyDescription, L"LegacyIAccessible.Description", &e.legacyDescription}};
  for (const Row& row : rows) {
    VARIANT v;
    VariantInit(&v);
    result = element->GetCurrentPropertyValue(row.property, &v);
    if (FAILED(result)) {
      // Failures are joined with "; " and the loop goes on, so one unsupported property does not
      // cost the others.
      if (!e.error.empty()) e.error += L"; ";
      e.error += Failed(row.what, result);
    } else if (v.vt == VT_BSTR && v.bstrVal) {
      row.into->assign(v.bstrVal, SysStringLen(v.bstrVal));
    }
    // Frees the BSTR, which is why the text is copied into the field first.
    VariantClear(&v);
  }
  element->Release();
  return e;
}

}  // namespace e2e
