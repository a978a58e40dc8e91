#include "platform/win32/Accessible.h"

#include <oleacc.h>

#include <new>

#include "platform/Controls.h"
#include "platform/Image.h"

namespace platform::win32 {
namespace {

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The functions of COM and of the accessibility library, loaded the first
// time a reader asks, from the system's folder only (a library of the same
// name beside the program is never taken), so that a program that no reader
// reads neither loads their three libraries at start nor joins COM.
struct Com {
  decltype(&CoInitializeEx) initialize = nullptr;
  decltype(&CreateStdAccessibleObject) standardObject = nullptr;
  decltype(&LresultFromObject) result = nullptr;
  decltype(&SysAllocString) allocate = nullptr;
  bool ready = false;
};

template <class F>
void Load(const wchar_t* library, const char* name, F*& function) {
  HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (module == nullptr) return;
  function = reinterpret_cast<F*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// The window's thread joins COM as a single-threaded apartment, through
// which the objects cross to a reader's process.
const Com& Functions() {
  static const Com com = [] {
    Com c;
    Load(L"ole32.dll", "CoInitializeEx", c.initialize);
    Load(L"oleacc.dll", "CreateStdAccessibleObject", c.standardObject);
    Load(L"oleacc.dll", "LresultFromObject", c.result);
    Load(L"oleaut32.dll", "SysAllocString", c.allocate);
    if (c.initialize && c.standardObject && c.result && c.allocate) {
      const HRESULT joined = c.initialize(nullptr, COINIT_APARTMENTTHREADED);
      c.ready = SUCCEEDED(joined) || joined == RPC_E_CHANGED_MODE;
    }
    return c;
  }();
  return com;
}

// A text for the reader; no exception leaves through the caller's frames.
HRESULT Give(const std::string& utf8, BSTR* out) noexcept {
  if (out == nullptr) return E_POINTER;
  try {
    *out = Functions().allocate(Wide(utf8).c_str());
  } catch (...) {
    *out = nullptr;
  }
  return *out ? S_OK : E_OUTOFMEMORY;
}

// The object a reader gets for one control's client area. It asks the
// system's standard object of the window's class for everything, and answers
// itself only what the control holds: its name, its role (a picture, a check
// box or a button), the picture's description and the check box's state. It
// finds the control by its window at every question, so a reader that keeps
// the object after the control is gone gets the system's answers for a dead
// window, not a dangling control.
//
// The system's edit, for one, already answers role "editable text" with its
// text as the value; what it cannot know is the field's name ("A x"): the
// label beside it, "A=", serves two fields.
class ControlAccessible final : public IAccessible {
 public:
  ControlAccessible(HWND window, IAccessible* system) : window_(window), system_(system) {}
  ControlAccessible(const ControlAccessible&) = delete;
  ControlAccessible& operator=(const ControlAccessible&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    // The window behind the object, and the children's enumeration: the
    // system's object knows them. Nothing else, so that marshalling across
    // processes sees only this object.
    if (iid == __uuidof(IOleWindow) || iid == __uuidof(IEnumVARIANT))
      return system_->QueryInterface(iid, out);
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return ULONG(left);
  }

  // IDispatch: the system's object's.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return system_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return system_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return system_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument) override {
    return system_->Invoke(id, iid, locale, flags, params, result, exception, argument);
  }

  // IAccessible: what the control holds, else the system's answer.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    const TControl* control = Control();
    if (IsSelf(child) && control && !control->AccessibleName().empty())
      return Give(control->AccessibleName(), name);
    return system_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (IsSelf(child) && Picture()) return Give(Picture()->AccessibleDescription(), description);
    return system_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    const LONG own = Role();
    if (!IsSelf(child) || role == nullptr || own == 0) return system_->get_accRole(child, role);
    role->vt = VT_I4;
    role->lVal = own;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    const HRESULT answer = system_->get_accState(child, state);
    const TCheckBox* box = CheckBox();
    if (!IsSelf(child) || box == nullptr || state == nullptr) return answer;
    // The system's own state (focusable, focused, ...) with the check added.
    LONG bits = SUCCEEDED(answer) && state->vt == VT_I4 ? state->lVal : 0;
    bits &= ~LONG(STATE_SYSTEM_CHECKED);
    if (box->Checked()) bits |= STATE_SYSTEM_CHECKED;
    state->vt = VT_I4;
    state->lVal = bits;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return system_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return system_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return system_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return system_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return system_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return system_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return system_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return system_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return system_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return system_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return system_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return system_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return system_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    return system_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return system_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return system_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return system_->put_accValue(child, value);
  }

 private:
  ~ControlAccessible() { system_->Release(); }

  TControl* Control() const { return ControlOf(window_); }
  const TImage* Picture() const { return dynamic_cast<const TImage*>(Control()); }
  const TCheckBox* CheckBox() const { return dynamic_cast<const TCheckBox*>(Control()); }
  // The control's role, or 0 for the system's (an edit's, say).
  LONG Role() const {
    const TControl* control = Control();
    if (dynamic_cast<const TImage*>(control)) return ROLE_SYSTEM_GRAPHIC;
    if (dynamic_cast<const TCheckBox*>(control)) return ROLE_SYSTEM_CHECKBUTTON;
    if (dynamic_cast<const TButton*>(control)) return ROLE_SYSTEM_PUSHBUTTON;
    return 0;
  }

  HWND window_;
  IAccessible* system_;
  LONG references_ = 1;
};

}  // namespace

bool AnswerGetObject(HWND window, WPARAM w, LPARAM l, LRESULT* result) noexcept {
  // The object identifier comes as a 32-bit value in a 64-bit parameter.
  if (static_cast<LONG>(l) != OBJID_CLIENT || ControlOf(window) == nullptr) return false;
  const Com& com = Functions();
  if (!com.ready) return false;
  IAccessible* system = nullptr;
  if (FAILED(com.standardObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                reinterpret_cast<void**>(&system))) ||
      system == nullptr)
    return false;
  auto* answer = new (std::nothrow) ControlAccessible(window, system);
  if (answer == nullptr) {
    system->Release();
    return false;
  }
  *result = com.result(__uuidof(IAccessible), w, answer);
  answer->Release();  // the result holds its own reference
  return true;
}

void DescriptionChanged(HWND window) {
  NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace platform::win32
