#pragma once
// Student-visible words of the window-free code. Each program keeps its
// sentences in one phrase file, marked for Qt's translation tools:
//
//   inline constexpr const char* kGiven = QT_TRANSLATE_NOOP("ohmlab", "Дано:");
//   text::tr("ohmlab", kGiven)                 -> "Дано:" (or its translation)
//   text::arg(text::tr("ohmlab", kEmpty), {"E1"})   // "%1" … "%9" filled in
//
// The Russian texts are the sources. Without a translator installed (the
// window-free tests) tr() gives the source itself; the programs install one
// that asks Qt's translation system.

#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace text {

using Translator = std::string (*)(const char* context, const char* source);

// For the whole program; set once at start-up, before any text is written.
void setTranslator(Translator translator);

std::string tr(const char* context, const char* source);

// tr(), then arg(): say("ohmlab", kStopped, {"чтение данных"}).
std::string say(const char* context, const char* source, std::initializer_list<std::string_view> args = {});

// What a screen reader says of a picture, by the artwork's name ("circuit3").
struct PictureWords {
    const char* art;
    const char* name;
    const char* description;
};

// "%1" … "%9" replaced by the arguments, in one pass (an argument holding
// "%2" stays as it is).
std::string arg(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace text
