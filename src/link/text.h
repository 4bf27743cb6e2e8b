#pragma once
#include <QCoreApplication>
#include <QString>

#include <type_traits>
#include <utility>

namespace orvo {

// One text a person reads: its context and its source, the text as the
// window shows it in Serbian Cyrillic. It is looked up in the installed
// translations each time it is used, so a text declared before a
// translation is installed still speaks the program's language, and with
// no translation installed it is its source, byte for byte.
class Text {
 public:
  constexpr Text(const char* context, const char* source) : context_(context), source_(source) {}

  QString toString() const { return QCoreApplication::translate(context_, source_); }
  operator QString() const { return toString(); }

  // Fills %1, %2 ... of the translated text; a Text among the values is
  // translated too.
  template <typename... Args>
  QString arg(Args&&... args) const {
    return toString().arg(plain(std::forward<Args>(args))...);
  }

  constexpr const char* context() const { return context_; }
  constexpr const char* source() const { return source_; }

 private:
  template <typename T>
  static decltype(auto) plain(T&& value) {
    if constexpr (std::is_same_v<std::decay_t<T>, Text>)
      return value.toString();
    else
      return std::forward<T>(value);
  }

  const char* context_;
  const char* source_;
};

}  // namespace orvo

// Declares a text for the translation files: lupdate reads ORVO_TEXT as
// QT_TRANSLATE_NOOP (the option -tr-function-alias QT_TRANSLATE_NOOP+=ORVO_TEXT).
#define ORVO_TEXT(context, source) ::orvo::Text(context, source)
