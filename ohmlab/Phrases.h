/*
 * Holds the program's texts as inline constexpr pointers to Russian literals, so many sources can
 * include them without a second definition. QT_TRANSLATE_NOOP leaves its literal as it is and only
 * marks it for extraction: a constant is both the Russian text and the key of its translation, and
 * the lookup is made where the constant is used. Some texts are fragments that fill the numbered
 * marks of others, so their case, spaces and punctuation must fit the frame. The table at the end
 * gives each picture key a name and a description, with circuits and derivations numbered by form.
 */
#pragma once
// Every word ohmlab shows or says that is its own (translation context
// "ohmlab"): window captions, headings, buttons, the verdicts, the worked
// solution's sentences, tooltips, names for screen readers. The words it
// shares with deltastar are in text/phrases.h (worked solutions, the
// practice verdicts and hints) and ui/phrases.h (the window layer), and are
// translated once, in the shared catalogue (a repeat here fails the build).
//
// The Russian texts are the designed ones, byte for byte, spelling included.
// Texts with %1, %2 … are filled in with text::arg() or QString::arg().

#include "text/phrase.h"

namespace ohm::phrases {

// Must equal the first argument of every QT_TRANSLATE_NOOP below. The macro calls repeat the
// literal because Qt's extraction tool reads the source text and cannot follow a constant; a
// lookup under another context would not find the entries.
inline constexpr const char* kContext = "ohmlab";

// --- the windows ------------------------------------------------------------

// Captions, as each window's design spells it.
inline constexpr const char* kCaptionMenu = QT_TRANSLATE_NOOP("ohmlab", "Обобщеный закон Ома ");
// Differs from kCaptionMenu by the missing space at the end alone. The two are still separate
// keys, each with its own catalogue entry, so trimming the space in kCaptionMenu would make its
// translation unreachable.
inline constexpr const char* kCaptionLower = QT_TRANSLATE_NOOP("ohmlab", "Обобщеный закон Ома");
// Differs from kCaptionLower by one capital letter. kTitle is an alias of this constant, so a
// change here also changes the application title after the first completed solve.
inline constexpr const char* kCaptionUpper = QT_TRANSLATE_NOOP("ohmlab", "Обобщеный Закон Ома");
// Shorter by one letter than the captions above, and again its own key. Merging these near-equal
// captions into one would change what some windows show in Russian.
inline constexpr const char* kCaptionShortLower = QT_TRANSLATE_NOOP("ohmlab", "Обощеный закон Ома");
inline constexpr const char* kCaptionShortUpper = QT_TRANSLATE_NOOP("ohmlab", "Обощеный Закон Ома");
// The application title after the first completed solve.
inline constexpr const char* kTitle = kCaptionUpper;

// The menus
inline constexpr const char* kChooseCircuit = QT_TRANSLATE_NOOP("ohmlab", "Выберите тип схемы");
// These three names serve twice: on the menus, and in the worksheet dialog, where kSheetFamily
// puts a form range behind them, as in "без резисторов (3–6)". They carry no punctuation at the
// end for that reason.
inline constexpr const char* kNoResistors = QT_TRANSLATE_NOOP("ohmlab", "без резисторов");
// The family of forms 8 to 15. It is twice as large as the other two because the one resistor can
// stand in the upper branch (r1) or in the lower one (r2).
inline constexpr const char* kOneResistor = QT_TRANSLATE_NOOP("ohmlab", "с одним резистором");
// The family of forms 17 to 20, with r1 in the upper branch and r2 in the lower one, as the
// circuit descriptions in kPictures say.
inline constexpr const char* kTwoResistors = QT_TRANSLATE_NOOP("ohmlab", "с двумя резисторами");
// Two choices are made under this heading, the connection and the arrow's direction; together they
// give four circuits for each placing of the resistors, for example forms 3 to 6.
inline constexpr const char* kChooseConnection =
    QT_TRANSLATE_NOOP("ohmlab", "Выберите тип соединения и направления тока");
// Ends with a space, unlike kParallel below. The space is part of the key, so it has to stay in
// this literal and in the catalogue entry alike.
inline constexpr const char* kSeries = QT_TRANSLATE_NOOP("ohmlab", "последовательное соединение ");
inline constexpr const char* kParallel = QT_TRANSLATE_NOOP("ohmlab", "параллельное соединение");

// The solver forms
inline constexpr const char* kFind = QT_TRANSLATE_NOOP("ohmlab", "Найти:");
// kNoSolutionYet quotes this caption in «Решить». If the button is renamed, that sentence must be
// changed with it, in both languages, or it points to a button that is not there.
inline constexpr const char* kSolve = QT_TRANSLATE_NOOP("ohmlab", "Решить");
// The verdict for I > 0. With E1 = 10, r01 = 1, E2 = 5, r02 = 1 on form 3, φ1 − φ2 = (1·5 −
// 1·10)/2 = −2,5 and I = (−2,5 + 10)/1 = 7,5, so the arrow to the right is the true direction.
inline constexpr const char* kVerdictTrue =
    QT_TRANSLATE_NOOP("ohmlab", "Выбранное направление тока соответствует истинному");
// The verdict for I < 0. The numbers of the example above on form 4, whose arrow points left, give
// the same φ1 − φ2 = −2,5 but I = (−2,5 − 5)/1 = −7,5. For I = 0 neither verdict applies, as
// kConclusionNone states.
inline constexpr const char* kVerdictFalse =
    QT_TRANSLATE_NOOP("ohmlab", "Выбранное направление тока не соответствует истинному");
// Stands in the worked solution as long as there is no solve to explain. It names the button by
// its caption, so it depends on the wording of kSolve.
inline constexpr const char* kNoSolutionYet =
    QT_TRANSLATE_NOOP("ohmlab", "Решения пока нет: введите данные и нажмите «Решить».");

// What a screen reader says of the given rows and the results.
inline constexpr const char* kMeaningE1 = QT_TRANSLATE_NOOP("ohmlab", "ЭДС первого источника");
// The internal resistance belongs to its source and lies in the same branch: r01 with E1 above,
// r02 with E2 below. The branch equations add it to that branch's resistor, as in I·(r01 + r1).
inline constexpr const char* kMeaningR01 = QT_TRANSLATE_NOOP("ohmlab", "внутреннее сопротивление первого источника");
inline constexpr const char* kMeaningE2 = QT_TRANSLATE_NOOP("ohmlab", "ЭДС второго источника");
inline constexpr const char* kMeaningR02 = QT_TRANSLATE_NOOP("ohmlab", "внутреннее сопротивление второго источника");
// Says which branch the resistor is in, because a listener does not see the picture. It must agree
// with the circuits in kPictures, where r1 is always in the upper branch, to the right of E1.
inline constexpr const char* kMeaningR1 =
    QT_TRANSLATE_NOOP("ohmlab", "сопротивление внешнего резистора в верхней ветви");
// The lower branch's counterpart: r2 stands to the right of E2. Swapping this text with the one
// for r1 would describe a different circuit from the one shown.
inline constexpr const char* kMeaningR2 =
    QT_TRANSLATE_NOOP("ohmlab", "сопротивление внешнего резистора в нижней ветви");
//: %1 the quantity: "единица E1"
inline constexpr const char* kUnitOf = QT_TRANSLATE_NOOP("ohmlab", "единица %1");
inline constexpr const char* kOnCircuit = QT_TRANSLATE_NOOP("ohmlab", "I на схеме");
//: %1 the source's label as the circuit shows it ("10B, 1Ом")
inline constexpr const char* kUpperOverlayShown = QT_TRANSLATE_NOOP("ohmlab", "E1, r01 на схеме: %1");
// The counterpart of kUpperOverlayShown for a source without a label. It has no numbered mark, so
// no argument may be passed to it; QString::arg() warns when it finds no place for its argument.
inline constexpr const char* kUpperOverlayEmpty = QT_TRANSLATE_NOOP("ohmlab", "E1, r01 на схеме: не заданы");
//: %1 the source's label as the circuit shows it ("5B, 1Ом")
inline constexpr const char* kLowerOverlayShown = QT_TRANSLATE_NOOP("ohmlab", "E2, r02 на схеме: %1");
// Again without a mark. The shown variant takes a finished label, so two texts are filled one
// inside the other: kOverlay turns 5 and 1 into "5B, 1Ом", and that whole label becomes %1 of
// kLowerOverlayShown.
inline constexpr const char* kLowerOverlayEmpty = QT_TRANSLATE_NOOP("ohmlab", "E2, r02 на схеме: не заданы");

// Source labels on the circuit: the typed EMF and resistance, Latin B and
// Cyrillic Ом, whatever the selectors say.
//: %1, %2 the EMF and the resistance as typed
inline constexpr const char* kOverlay = QT_TRANSLATE_NOOP("ohmlab", "%1B, %2Ом");

// The unit letter after a result on the form ("-2,5B", "7,5A"): one Latin
// letter, the design's B for volts.
inline constexpr const char* kResultVolt = QT_TRANSLATE_NOOP("ohmlab", "B");
// A Latin letter, while kAmpere in the worked solution is the Cyrillic one. They look alike but
// are different characters and different keys, so a search or comparison with one does not match
// the other.
inline constexpr const char* kResultAmpere = QT_TRANSLATE_NOOP("ohmlab", "A");

// --- the unit selectors' lists (micro, base, kilo) ----------------------
// The ohm itself, which deltastar writes too, is text::phrases::kOhm; the
// solve reads these words only as a Notation gives them (solve/Solve.h).

inline constexpr const char* kMicroVolt = QT_TRANSLATE_NOOP("ohmlab", "мкВ");
// The Cyrillic letter, unlike the Latin kResultVolt that follows a result on the form. The
// selector lists and the sentences of the worked solution use Cyrillic units.
inline constexpr const char* kVolt = QT_TRANSLATE_NOOP("ohmlab", "В");
// A factor of 1000 over the base unit: 2 кВ is 2000 В. The list runs micro, base, kilo, so the
// neighbouring units differ by a factor of a million downwards and a thousand upwards.
inline constexpr const char* kKiloVolt = QT_TRANSLATE_NOOP("ohmlab", "кВ");
// A millionth of an ohm: 500 мкОм is 0,0005 Ом. The prefix is two letters, which keeps it apart
// from the one-letter milli prefix kMilli used in practice answers.
inline constexpr const char* kMicroOhm = QT_TRANSLATE_NOOP("ohmlab", "мкОм");
// The kilo unit closes the resistance list; the base unit between it and kMicroOhm comes from the
// shared phrases, so a change to the word for the ohm is made there and not in this group.
inline constexpr const char* kKiloOhm = QT_TRANSLATE_NOOP("ohmlab", "кОм");
//: The milli prefix, before В or А in a practice answer ("2,1 мА"); the micro and
//: kilo prefixes are those of the lists above.
inline constexpr const char* kMilli = QT_TRANSLATE_NOOP("ohmlab", "м");

// --- the worked solution -------------------------------------------------

//: %1 the typed unit
inline constexpr const char* kUnknownUnit =
    QT_TRANSLATE_NOOP("ohmlab", " (единица «%1» не из списка: значение взято без пересчёта)");
// The base unit of current, for sentences and worked steps. Current is a result and not a given,
// so it has no micro and kilo words of its own among the selector lists; a practice answer can
// still carry a prefix.
inline constexpr const char* kAmpere = QT_TRANSLATE_NOOP("ohmlab", "А");
//: %1 the unit (В or А)
inline constexpr const char* kNotShown = QT_TRANSLATE_NOOP("ohmlab", " %1 (в поле результата не выведено)");
//: %1 the current, %2 the decimal separator, then the sign
inline constexpr const char* kTinyCurrentPlus = QT_TRANSLATE_NOOP(
    "ohmlab", "На форме I = 0A, но ток не равен нулю: I = %1 А, по модулю меньше показанной точности "
              "(0%2000005 А); знак плюс.");
//: %1 the current, %2 the decimal separator, then the sign
inline constexpr const char* kTinyCurrentMinus = QT_TRANSLATE_NOOP(
    "ohmlab", "На форме I = 0A, но ток не равен нулю: I = %1 А, по модулю меньше показанной точности "
              "(0%2000005 А); знак минус.");
// The worked window's circuit: the true current beside the design's arrow.
inline constexpr const char* kFigureLegend =
    QT_TRANSLATE_NOOP("ohmlab", "Синяя стрелка под стрелкой I — истинное направление тока.");
//: %1, %2 the nodes, %3 "|I| = 2,5 А"
inline constexpr const char* kFigureMarks =
    QT_TRANSLATE_NOOP("ohmlab", "Синяя стрелка: истинное направление тока, от %1 к %2, %3");
// A heading ending in a colon: the equations come after it as text of their own. kHintEquations
// says the same in one sentence and takes the two equations as arguments instead.
inline constexpr const char* kBranchEquations =
    QT_TRANSLATE_NOOP("ohmlab", "Уравнения двух ветвей (обобщённый закон Ома):");
// Repeats the wording of kVerdictTrue and adds the reason in brackets. They are separate literals,
// so rewording the verdict on the form leaves this one as it was; the two have to be changed
// together to agree.
inline constexpr const char* kConclusionTrue =
    QT_TRANSLATE_NOOP("ohmlab", "Вывод: Выбранное направление тока соответствует истинному (I > 0).");
inline constexpr const char* kConclusionFalse =
    QT_TRANSLATE_NOOP("ohmlab", "Вывод: Выбранное направление тока не соответствует истинному (I < 0).");
inline constexpr const char* kConclusionNone = QT_TRANSLATE_NOOP(
    "ohmlab", "Вывод: I = 0, ток не течёт; направление не определено, сообщения о направлении нет.");
//: %1, %2: the nodes
inline constexpr const char* kFlowsWithArrow =
    QT_TRANSLATE_NOOP("ohmlab", "Ток течёт от %1 к %2, как показывает стрелка I на схеме.");
//: %1, %2: the nodes
inline constexpr const char* kFlowsAgainstArrow =
    QT_TRANSLATE_NOOP("ohmlab", "Ток течёт от %1 к %2, против стрелки I на схеме.");
// A Cyrillic letter, like the node labels in the picture descriptions. It fills %1 or %2 of the
// flow sentences: with I > 0 and the arrow to the right the current runs from а to в.
inline constexpr const char* kNodeA = QT_TRANSLATE_NOOP("ohmlab", "а");
// The right-hand node, a Cyrillic small letter and not the volt sign, which is a capital. With the
// arrow to the left and I < 0 the sentence again reads from а to в, this time with
// kFlowsAgainstArrow.
inline constexpr const char* kNodeB = QT_TRANSLATE_NOOP("ohmlab", "в");
//: %1 the step
inline constexpr const char* kStopped = QT_TRANSLATE_NOOP("ohmlab", "Решение остановлено: %1.");
// The five step names fill kStopped, which supplies the opening words and the full stop: "Решение
// остановлено: пересчёт единиц." That is why they begin with a small letter and have no stop of
// their own.
inline constexpr const char* kStageUnits = QT_TRANSLATE_NOOP("ohmlab", "пересчёт единиц");
inline constexpr const char* kStagePhi = QT_TRANSLATE_NOOP("ohmlab", "вычисление φ1 − φ2");
inline constexpr const char* kStageCurrent = QT_TRANSLATE_NOOP("ohmlab", "вычисление I");
// Turning a current already found into the form's text. A value may be a valid number and still
// fail here, since rounding to five decimals has an upper limit; kTooLargeToRound describes that
// case.
inline constexpr const char* kStageCurrentText = QT_TRANSLATE_NOOP("ohmlab", "запись I");
// The same writing step for the potential difference. It has its own name because a value of
// either kind can be too large to round, and the message has to say which one stopped the solve.
inline constexpr const char* kStagePhiText = QT_TRANSLATE_NOOP("ohmlab", "запись φ1 − φ2");
//: %1 the quantity, %2 its value, %3 its unit, %4 the decimal separator
inline constexpr const char* kTooLargeToRound = QT_TRANSLATE_NOOP(
    "ohmlab", "%1 = %2 %3: по модулю слишком велико для округления до пяти знаков после запятой "
              "(предел около 9%42234E13).");
//: %1 the box, %2 its text, %3 the decimal separator, %4 the other one
inline constexpr const char* kWrongSeparator =
    QT_TRANSLATE_NOOP("ohmlab", "В поле %1 записано «%2»: десятичный разделитель здесь «%3», а не «%4».");
//: %1 the box, %2 its text, %3 the decimal separator
inline constexpr const char* kNotANumber = QT_TRANSLATE_NOOP(
    "ohmlab", "В поле %1 записано «%2»: это не число (ожидается число, например 12%35 или 1%35E-3) или "
              "оно вне допустимого диапазона.");
//: %1 the decimal separator
inline constexpr const char* kLargestFloat =
    QT_TRANSLATE_NOOP("ohmlab", "наибольшее 32-битное число, около 3%14E38");
//: %1 the box, %2 its text, %3 its unit, %4 the base unit, %5 kLargestFloat
inline constexpr const char* kScaledOverflow = QT_TRANSLATE_NOOP(
    "ohmlab", "%1 = %2 %3: после пересчёта в %4 значение по модулю больше, чем %5: переполнение.");

// --- «Проверь себя»: practice with generated problems ---------------------

// The entries that open it: a solver form's context menu, and Form1's.
inline constexpr const char* kPracticeRandom = QT_TRANSLATE_NOOP("ohmlab", "Проверь себя: случайная схема");
//: The practice window's title: %1 the circuit (its form's number), %2 the variant
inline constexpr const char* kPracticeTitle = QT_TRANSLATE_NOOP("ohmlab", "Проверь себя — схема %1, вариант %2");
// Asks for the two numbers and then for the direction, the same three things the practice window
// has answers for. The direction follows from the sign of I, so it needs no further calculation.
inline constexpr const char* kPracticeFind = QT_TRANSLATE_NOOP(
    "ohmlab", "Найти: φ1 − φ2, I. Совпадает ли направление тока, выбранное на схеме, с истинным?");
//: Under kPracticeFind: the points as the circuit's picture names them
inline constexpr const char* kPracticeFindPotentials =
    QT_TRANSLATE_NOOP("ohmlab", "φ1 и φ2 — потенциалы точек а и в на схеме.");
//: After the shared rule: %1 the decimal separator
inline constexpr const char* kPracticeRuleSteps = QT_TRANSLATE_NOOP(
    "ohmlab", "В промежуточных шагах (φ1 − φ2 на пути к I) держите четыре-пять значащих цифр, округляйте "
              "только ответ. Ответ можно записать с единицей: «−34%14 В», «2%11 мА».");
// The label for the yes and no choice, with a colon because the two words follow it. It is short
// on screen; the full question is in kPracticeFind and in the names for screen readers below.
inline constexpr const char* kPracticeDirection = QT_TRANSLATE_NOOP("ohmlab", "Совпадает:");
// Means that the arrow shows the true direction, so it is the right choice exactly when I > 0. For
// I = 7,5 the answer is yes.
inline constexpr const char* kPracticeYes = QT_TRANSLATE_NOOP("ohmlab", "да");
// The right choice when I < 0. For the same sources with the arrow turned round, I = −7,5 and the
// answer is no.
inline constexpr const char* kPracticeNo = QT_TRANSLATE_NOOP("ohmlab", "нет");
// What a screen reader says of the answer boxes and the two buttons.
inline constexpr const char* kPracticePhiBox = QT_TRANSLATE_NOOP("ohmlab", "Ответ: φ1 − φ2, в вольтах");
// The name gives the base unit, ampere. As kPracticeRuleSteps tells the student, a unit may be
// written with the number, so 2,1 мА stands for 0,0021 А.
inline constexpr const char* kPracticeCurrentBox = QT_TRANSLATE_NOOP("ohmlab", "Ответ: I, в амперах");
// The whole question with its answer, because the word «да» alone tells a listener nothing about
// what is being confirmed. The visible word at the end keeps the spoken name and the caption in
// agreement.
inline constexpr const char* kPracticeYesName =
    QT_TRANSLATE_NOOP("ohmlab", "Направление тока на схеме совпадает с истинным: да");
// Differs from kPracticeYesName in the last word only, so a listener hears the same question twice
// with the other answer. A change to one sentence needs the same change in the other.
inline constexpr const char* kPracticeNoName =
    QT_TRANSLATE_NOOP("ohmlab", "Направление тока на схеме совпадает с истинным: нет");
inline constexpr const char* kPracticeDirectionAnswer = QT_TRANSLATE_NOOP("ohmlab", "направление совпадает");

// The verdict on each answer beyond the shared ones (text/phrases.h).
//: %1 the answer's name (I), %2 the equation it follows by (kByUpperBranch …)
inline constexpr const char* kPracticeMethodRight = QT_TRANSLATE_NOOP(
    "ohmlab", "%1: неверно, но найден верным способом из вашего φ1 − φ2 (%2): исправьте φ1 − φ2, и I тоже "
              "будет верным.");
//: %1 the branch's equation in letters: "I·(r01 + r1) = (φ1 − φ2) + E1"
inline constexpr const char* kByUpperBranch = QT_TRANSLATE_NOOP("ohmlab", "по уравнению верхней ветви %1");
//: %1 the branch's equation in letters: "−I·(r02 + r2) = (φ1 − φ2) − E2"
inline constexpr const char* kByLowerBranch = QT_TRANSLATE_NOOP("ohmlab", "по уравнению нижней ветви %1");
// One of three outcomes for the direction: right, wrong, or not chosen. It carries its own full
// stop, so it is shown as it is, without a frame around it.
inline constexpr const char* kPracticeDirectionRight = QT_TRANSLATE_NOOP("ohmlab", "Направление: верно.");
inline constexpr const char* kPracticeDirectionWrong = QT_TRANSLATE_NOOP(
    "ohmlab", "Направление: неверно. Выбранное направление совпадает с истинным, когда I > 0.");
// Kept apart from the wrong answer: leaving the choice open is not a mistake in physics, so no
// rule is explained here.
inline constexpr const char* kPracticeNoDirection = QT_TRANSLATE_NOOP("ohmlab", "Направление: не выбрано.");

// Typical mistakes, in the student's words, each with the step of the
// solution where it happens.
inline constexpr const char* kSlipPhiSign = QT_TRANSLATE_NOOP(
    "ohmlab", "Похоже, найдено φ2 − φ1 вместо φ1 − φ2: знак перепутан. Шаг: формула для φ1 − φ2.");
// Here φ1 − φ2 itself may be right and the sign is lost one step later. On form 3 with φ1 − φ2 =
// −2,5, E1 = 10 and r01 = 1 the student gets (2,5 + 10)/1 = 12,5 instead of 7,5. The slips ending
// in InCurrent make the same division: their step is the formula for I, not the branch equations.
inline constexpr const char* kSlipPhiSignInCurrent = QT_TRANSLATE_NOOP(
    "ohmlab", "Похоже, в формулу для I подставлено φ2 − φ1 вместо φ1 − φ2. Шаг: формула для I.");
//: %1 the EMF (E1 or E2)
inline constexpr const char* kSlipEmfSign = QT_TRANSLATE_NOOP(
    "ohmlab", "Похоже, ЭДС %1 взята с неверным знаком (со знаком плюс берётся ЭДС, которую выбранное "
              "направление тока проходит от минуса к плюсу). Шаг: уравнения ветвей.");
//: %1 the EMF (E1 or E2)
inline constexpr const char* kSlipEmfSignInCurrent = QT_TRANSLATE_NOOP(
    "ohmlab", "Похоже, в формуле для I ЭДС %1 взята с неверным знаком. Шаг: формула для I.");
//: %1 the internal resistance (r01 or r02)
inline constexpr const char* kSlipR0Missing = QT_TRANSLATE_NOOP(
    "ohmlab", "Похоже, не учтено внутреннее сопротивление %1. Шаг: уравнения ветвей.");
//: %1 the internal resistance (r01 or r02)
inline constexpr const char* kSlipR0MissingInCurrent = QT_TRANSLATE_NOOP(
    "ohmlab", "Похоже, в формуле для I не учтено внутреннее сопротивление %1. Шаг: формула для I.");
//: %1 the resistor (r1 or r2)
inline constexpr const char* kSlipRMissing =
    QT_TRANSLATE_NOOP("ohmlab", "Похоже, не учтён резистор %1. Шаг: уравнения ветвей.");
//: %1 the resistor (r1 or r2)
inline constexpr const char* kSlipRMissingInCurrent =
    QT_TRANSLATE_NOOP("ohmlab", "Похоже, в формуле для I не учтён резистор %1. Шаг: формула для I.");
//: %1 the resistor (r1 or r2)
inline constexpr const char* kSlipRMovedDown = QT_TRANSLATE_NOOP(
    "ohmlab", "Похоже, резистор %1 отнесён к нижней ветви, а он стоит в верхней, вместе с E1. "
              "Шаг: уравнения ветвей.");
//: %1 the resistor (r1 or r2)
inline constexpr const char* kSlipRMovedUp = QT_TRANSLATE_NOOP(
    "ohmlab", "Похоже, резистор %1 отнесён к верхней ветви, а он стоит в нижней, вместе с E2. "
              "Шаг: уравнения ветвей.");
//: %1 the given, %2 the text typed, %3 its unit, %4 the value in the base unit, %5 the base unit
inline constexpr const char* kSlipPrefix = QT_TRANSLATE_NOOP(
    "ohmlab", "Похоже, не учтена приставка: %1 = %2 %3, это %4 %5. Шаг: перевод данных в основные единицы.");
//: %1 the student's φ1 − φ2 with its unit, %2 the equation I follows by (kByUpperBranch …)
inline constexpr const char* kSlipRounding = QT_TRANSLATE_NOOP(
    "ohmlab", "Похоже, φ1 − φ2 округлено слишком рано: из вашего φ1 − φ2 = %1 ток найден верно (%2), но для "
              "I этих цифр мало. В промежуточных шагах держите четыре-пять значащих цифр, округляйте только "
              "ответ. Шаг: формула для I.");
// The two branch equations give the same current only if the minus is kept. On form 3, −I·r02 =
// (φ1 − φ2) − E2 = −2,5 − 5 = −7,5, so I = 7,5 with r02 = 1; dropping the minus gives −7,5, the
// right size with the wrong sign.
inline constexpr const char* kSlipBranch = QT_TRANSLATE_NOOP(
    "ohmlab", "Похоже, I найден из уравнения другой ветви, но без его знака «−» (в той ветви ток входит в "
              "уравнение как −I). Шаг: формула для I.");

// Hints, step by step (the shared ones: text/phrases.h).
//: %1, %2 the two branches' equations
inline constexpr const char* kHintEquations =
    QT_TRANSLATE_NOOP("ohmlab", "Уравнения двух ветвей (обобщённый закон Ома): %1;  %2");
//: %1 a formula in letters
inline constexpr const char* kHintLetters = QT_TRANSLATE_NOOP("ohmlab", "Отсюда: %1");
// %1 the formula with the numbers
// %1 the value

// The command line (--help shows the synopsis, then a line per option).
//: %1 the program's name
inline constexpr const char* kUsage = QT_TRANSLATE_NOOP(
    "ohmlab", "Запуск: %1 [--lang ru|en] [--practice [ФОРМА] [--variant N]]\n"
              "       %1 --worksheet …  задания для класса в PDF или на принтер (%1 --worksheet --help)\n"
              "       %1 --moodle …  те же задачи — вопросы для теста Moodle (%1 --moodle --help)");
//: One line of --help. %1, %2, %3 the families' forms ("3–6", "8–15", "17–20")
inline constexpr const char* kHelpPractice = QT_TRANSLATE_NOOP(
    "ohmlab", "«Проверь себя»: задача по схеме формы ФОРМА (%1, %2, %3); без ФОРМЫ — случайная схема");
//: %1 the program, %2 what was given; %3, %4, %5 the families' forms ("3–6", "8–15", "17–20")
inline constexpr const char* kBadForm = QT_TRANSLATE_NOOP(
    "ohmlab", "%1: «%2» — не форма со схемой: ФОРМА — одно из чисел %3, %4, %5.");
// --- worksheets for a class ------------------------------------------------

// Form1's context menu, and the dialog's caption.
inline constexpr const char* kSheetMenu = QT_TRANSLATE_NOOP("ohmlab", "Задания для класса…");
// The same words as kSheetMenu without the dots, which on a menu entry announce that a dialog
// follows. The dots make them two keys, so each needs its translation.
inline constexpr const char* kSheetCaption = QT_TRANSLATE_NOOP("ohmlab", "Задания для класса");
// The pages.
inline constexpr const char* kSheetName = QT_TRANSLATE_NOOP("ohmlab", "Фамилия, имя");
// A heading on the printed page for the pupil to fill in by hand, so it stands without an example
// or a mark. It shares the page with the name and the date.
inline constexpr const char* kSheetClass = QT_TRANSLATE_NOOP("ohmlab", "Класс");
// The date is written in by hand as well; nothing is filled in here, so a saved file does not
// depend on the day it was made.
inline constexpr const char* kSheetDate = QT_TRANSLATE_NOOP("ohmlab", "Дата");
//: %1 the problem's number in its variant, %2 its practice code "17-3"
inline constexpr const char* kSheetProblem = QT_TRANSLATE_NOOP("ohmlab", "Задача %1 (код %2)");
//: %1 the current's letter, set as in the formulas
inline constexpr const char* kSheetDirection =
    QT_TRANSLATE_NOOP("ohmlab", "Совпадает ли направление тока, показанное на схеме стрелкой %1, с истинным?");
// The heading of the answers without a number. kSheetKeyVariant is the form for one variant, and
// kSheetKeyLabel, with its colon, belongs to the dialog.
inline constexpr const char* kSheetKey = QT_TRANSLATE_NOOP("ohmlab", "Ключ");
//: %1 the variant's number
inline constexpr const char* kSheetKeyVariant = QT_TRANSLATE_NOOP("ohmlab", "Ключ к варианту %1");
// Ends in a space because the answer follows directly. A translation has to keep the space or the
// word and the value run together.
inline constexpr const char* kSheetAnswer = QT_TRANSLATE_NOOP("ohmlab", "Ответ: ");
//: Under each problem, for the student's answers: %1 φ1 − φ2 and %2 I, set as in the formulas;
//: the blanks are written in; «да / нет» answers whether the arrow shows the true direction
inline constexpr const char* kSheetAnswerLine =
    QT_TRANSLATE_NOOP("ohmlab", "%1 = ______ В   %2 = ______ А   Совпадает: да / нет");

// The dialog: each label also names its control for a screen reader.
inline constexpr const char* kSheetForms = QT_TRANSLATE_NOOP("ohmlab", "Схемы:");
// The number is written out in the text: forms 3–6 are four, 8–15 eight and 17–20 four, sixteen
// together. If a circuit is added or removed, this word must change as well.
inline constexpr const char* kSheetAllForms = QT_TRANSLATE_NOOP("ohmlab", "все шестнадцать");
//: %1 a family of circuits as the menus name it (kNoResistors …), %2 its forms ("3–6")
inline constexpr const char* kSheetFamily = QT_TRANSLATE_NOOP("ohmlab", "%1 (%2)");
// The choice that leaves the fixed families and takes the forms from a typed list; kSheetFormList
// labels that list and kSheetFormListHint shows how to write it.
inline constexpr const char* kSheetOwnList = QT_TRANSLATE_NOOP("ohmlab", "свой список");
// Expects form numbers, not positions in a list. The numbers have gaps, since 7 and 16 belong to
// no circuit, so a range has to stay within one family.
inline constexpr const char* kSheetFormList = QT_TRANSLATE_NOOP("ohmlab", "Номера форм:");
// The example shows both ways to name forms and means ten of them: 3, the eight from 8 to 15, and
// 17. A typed range has a plain hyphen, while the texts that list the families write 3–6 with a
// dash.
inline constexpr const char* kSheetFormListHint =
    QT_TRANSLATE_NOOP("ohmlab", "номера и диапазоны через запятую, например 3,8-15,17");
// Counts the problems in one variant, not on the whole sheet. The command line's help gives the
// limits as 1 to 30, with 10 when nothing is said.
inline constexpr const char* kSheetProblems = QT_TRANSLATE_NOOP("ohmlab", "Задач в варианте:");
// Each variant has the full number of problems, so the two counts multiply: 4 variants of 10
// problems are 40 problems. The help for the command line allows 1 to 40 variants.
inline constexpr const char* kSheetVariants = QT_TRANSLATE_NOOP("ohmlab", "Вариантов:");
// The variants are numbered on from this one: 3 variants starting at 5 are 5, 6 and 7. Choosing
// another start gives a class other variants without changing the circuits.
inline constexpr const char* kSheetFirst = QT_TRANSLATE_NOOP("ohmlab", "Номер первого варианта:");
// Labels the three choices below. In the dialog they exclude one another by their nature; on the
// command line the same rule needs an error text, kSheetBothKeys.
inline constexpr const char* kSheetKeyLabel = QT_TRANSLATE_NOOP("ohmlab", "Ключ:");
// Corresponds to giving neither --key nor --separate-key on the command line.
inline constexpr const char* kSheetNoKey = QT_TRANSLATE_NOOP("ohmlab", "без ключа");
// The answers of all variants come together at the end of the same document, as with --key, so the
// pages for the class and the teacher's pages are in one file.
inline constexpr const char* kSheetKeyAfter = QT_TRANSLATE_NOOP("ohmlab", "после всех вариантов");
// Corresponds to --separate-key: the answers go to a second file, so the first can be handed out
// as it is. A file save then produces two documents, which kSheetSaved lists one after the other.
inline constexpr const char* kSheetKeyApart = QT_TRANSLATE_NOOP("ohmlab", "отдельным файлом");
// The choices besides the printer's own paper are named A4 and Letter, as the texts for --paper
// show; those are standard names and are written alike in every language.
inline constexpr const char* kSheetPaper = QT_TRANSLATE_NOOP("ohmlab", "Бумага:");
// A file has no printer to ask, so the brackets tell the user that it gets A4. The command line
// treats the same combination differently: with --output it refuses the value printer and shows
// kSheetFilePaper.
inline constexpr const char* kSheetPrinterPaper = QT_TRANSLATE_NOOP("ohmlab", "как в принтере (файл: A4)");
// Reads on through the page number into kSheetOfPages: the label, then 2, then "из 5". The two
// texts have to fit together in a translation too.
inline constexpr const char* kSheetPreview = QT_TRANSLATE_NOOP("ohmlab", "Страница предпросмотра:");
//: %1 the number of pages
inline constexpr const char* kSheetOfPages = QT_TRANSLATE_NOOP("ohmlab", "из %1");
// The short name of the preview for a screen reader. The picture itself cannot be read out, so
// kSheetPreviewDescription adds the page, the page count and the numbers of variants and problems.
inline constexpr const char* kSheetPreviewName = QT_TRANSLATE_NOOP("ohmlab", "Предпросмотр страницы");
//: %1 the page, %2 the pages, %3 the variants, %4 the problems per variant
inline constexpr const char* kSheetPreviewDescription =
    QT_TRANSLATE_NOOP("ohmlab", "Страница %1 из %2: вариантов %3, задач в каждом %4");
// Ends the dialog, unlike kSheetCancel, which stops work in progress. The two words must remain
// distinguishable in a translation, since both can concern the same window.
inline constexpr const char* kSheetClose = QT_TRANSLATE_NOOP("ohmlab", "Закрыть");
// The title of the file dialog for the PDF. The Moodle questions have their own title,
// kMoodleSaveCaption, so the user can tell which of the two kinds of file is being saved.
inline constexpr const char* kSheetSaveCaption = QT_TRANSLATE_NOOP("ohmlab", "Сохранить задания");
// Qt's file dialogs take the pattern from the brackets, so "(*.pdf)" is working syntax and not
// prose. A translation may change the words before it but has to leave the pattern as it is.
inline constexpr const char* kSheetPdfFilter = QT_TRANSLATE_NOOP("ohmlab", "Документ PDF (*.pdf)");
//: %1 the file, %2 why
inline constexpr const char* kSheetNotWritten = QT_TRANSLATE_NOOP("ohmlab", "Не удалось записать «%1»: %2");
//: A circuit's tick in the worksheet dialog, for a screen reader: %1 its form's number
inline constexpr const char* kSheetFormTick = QT_TRANSLATE_NOOP("ohmlab", "Схема %1");
// Names the group of circuit pictures as a whole; each tick inside it is named by kSheetFormTick
// with its form number. A listener thus hears the group once and then the single circuits.
inline constexpr const char* kSheetPickerName = QT_TRANSLATE_NOOP("ohmlab", "Схемы на рисунках");
// While the preview is made or a file written, off the window's thread.
inline constexpr const char* kSheetCancel = QT_TRANSLATE_NOOP("ohmlab", "Отмена");
// Names the progress indicator without saying what is running. The running job has its own text
// beside it: kSheetBuilding for the preview, kSheetSaving for a file.
inline constexpr const char* kSheetProgressName = QT_TRANSLATE_NOOP("ohmlab", "Ход работы");
// Ends in dots because the work is still going on. It takes no file name, since a preview writes
// none; kSheetSaving is the counterpart that does.
inline constexpr const char* kSheetBuilding = QT_TRANSLATE_NOOP("ohmlab", "Готовится предпросмотр…");
// The outcome after a cancelled preview. A cancelled save has a separate text,
// kSheetSaveCancelled, because there the user must also learn which file was not written.
inline constexpr const char* kSheetBuildCancelled = QT_TRANSLATE_NOOP("ohmlab", "Предпросмотр отменён");
//: %1 the file, while it is written
inline constexpr const char* kSheetSaving = QT_TRANSLATE_NOOP("ohmlab", "Сохраняется «%1»…");
//: %1 the files saved: each as kSheetSavedFile, after one another with "; "
inline constexpr const char* kSheetSaved = QT_TRANSLATE_NOOP("ohmlab", "Сохранено: %1");
//: %1 the file, %2 its pages
inline constexpr const char* kSheetSavedFile = QT_TRANSLATE_NOOP("ohmlab", "%1 (%2 стр.)");
//: %1 the file
inline constexpr const char* kSheetSaveCancelled =
    QT_TRANSLATE_NOOP("ohmlab", "Сохранение отменено: «%1» не записан");
//: %1 the offending part of the list; %2, %3, %4 the families' forms ("3–6", "8–15", "17–20")
inline constexpr const char* kSheetBadForms = QT_TRANSLATE_NOOP(
    "ohmlab", "«%1» — не форма и не диапазон форм: есть формы %2, %3 и %4, например 3,8-15,17");

// The command line (ohmlab --worksheet …); each message goes to stderr.
//: One line of --help for each option.
inline constexpr const char* kHelpWorksheet = QT_TRANSLATE_NOOP("ohmlab", "задания для класса в PDF или на принтер");
// Says in words that leaving the option out means the same as all. The list is written without
// spaces, so a shell passes it as a single argument.
inline constexpr const char* kHelpForms =
    QT_TRANSLATE_NOOP("ohmlab", "номера форм и диапазоны через запятую (3,8-15,17) или all — все (так и без него)");
// The limits and the default are part of the text and are not filled in. If the accepted range
// changes, this line, kSheetUsage and kMoodleUsage must all be changed, and so must their
// translations.
inline constexpr const char* kHelpProblems = QT_TRANSLATE_NOOP("ohmlab", "задач в варианте, 1–30 (без него 10)");
// The largest request by these limits is 40 variants of 30 problems, 1200 problems in one
// document, which is why writing reports its progress and can take a while.
inline constexpr const char* kHelpVariants = QT_TRANSLATE_NOOP("ohmlab", "вариантов, 1–40 (без него 1)");
// The limit is on the first number, so later variants of the same run count on from it: 40
// variants from 9999 would carry numbers above 9999.
inline constexpr const char* kHelpFirst = QT_TRANSLATE_NOOP("ohmlab", "номер первого варианта, 1–9999 (без него 1)");
// Cannot be combined with the separate key described next: the answers go either into this
// document or into one of their own.
inline constexpr const char* kHelpKey = QT_TRANSLATE_NOOP("ohmlab", "ключ после всех вариантов");
// For --output quiz.pdf the answers go to quiz-key.pdf in the same folder. Without a file the key
// is a print job of its own, so it can be collected apart from the problems.
inline constexpr const char* kHelpSeparateKey =
    QT_TRANSLATE_NOOP("ohmlab", "ключ отдельно: файл ФАЙЛ-key.pdf рядом или отдельное задание печати");
// The default depends on where the pages go. With a file it is A4, and the value printer is not
// accepted there, because it takes its size from a printer.
inline constexpr const char* kHelpPaper = QT_TRANSLATE_NOOP(
    "ohmlab", "бумага: printer (как в принтере, только для печати), A4 или Letter; для файла без него A4");
// Leaving the option out is not an error here: the pages are then printed. For --moodle the same
// option is required, so its help has a separate text, kHelpMoodleOutput.
inline constexpr const char* kHelpOutput =
    QT_TRANSLATE_NOOP("ohmlab", "PDF-файл; без него страницы идут на принтер по умолчанию");
//: The value of --forms in --help.
inline constexpr const char* kValueList = QT_TRANSLATE_NOOP("ohmlab", "СПИСОК");
//: The value of --output in --help.
inline constexpr const char* kValueFile = QT_TRANSLATE_NOOP("ohmlab", "ФАЙЛ.pdf");
// Square brackets mark what may be left out and a bar marks alternatives, so the line also shows
// that only one kind of key can be chosen. Option names are what the program compares with, so a
// translation has to keep them; the placeholder words have to match kValueList and kValueFile.
inline constexpr const char* kSheetUsage = QT_TRANSLATE_NOOP(
    "ohmlab", "Использование: ohmlab --worksheet [--forms СПИСОК] [--problems 1–30] [--variants 1–40] "
              "[--first N] [--key | --separate-key] [--paper printer|A4|Letter] [--output ФАЙЛ.pdf]");
//: %1 the option
inline constexpr const char* kSheetUnknownOption = QT_TRANSLATE_NOOP("ohmlab", "Неизвестный параметр «%1».");
//: %1 the option
inline constexpr const char* kSheetNoValue = QT_TRANSLATE_NOOP("ohmlab", "После «%1» нужно значение.");
//: %1 the option, %2 its value, %3 the least, %4 the largest
inline constexpr const char* kSheetOutOfRange =
    QT_TRANSLATE_NOOP("ohmlab", "%1 %2: нужно целое число от %3 до %4.");
//: %1 the value
inline constexpr const char* kSheetBadPaper =
    QT_TRANSLATE_NOOP("ohmlab", "--paper %1: бумага printer, A4 или Letter.");
// The refusal for a combination in which each option is valid by itself. It names both options and
// the papers that do work, so the command can be corrected from this line alone.
inline constexpr const char* kSheetFilePaper =
    QT_TRANSLATE_NOOP("ohmlab", "--paper printer: для файла (--output) бумага A4 или Letter.");
// Asking for both keys is refused instead of letting one option win, since the user could
// otherwise hand out a document that has the answers at its end.
inline constexpr const char* kSheetBothKeys =
    QT_TRANSLATE_NOOP("ohmlab", "--key и --separate-key вместе: ключ либо после вариантов, либо отдельно.");
//: A line on the terminal while a worksheet is written: %1 the file, %2 pages done, %3 pages in all
inline constexpr const char* kSheetProgress = QT_TRANSLATE_NOOP("ohmlab", "%1: страница %2 из %3");
//: %1 the failure, as the error box would say it
inline constexpr const char* kSheetNotPrinted = QT_TRANSLATE_NOOP("ohmlab", "Задания не напечатаны: %1");

// --- the same problems as a Moodle quiz ------------------------------------------

//: The question category in Moodle's question bank. %1 the forms ("3-6,8-15"), %2 the first variant
inline constexpr const char* kMoodleCategory = QT_TRANSLATE_NOOP("ohmlab", "Задачи ohmlab: схемы %1, с варианта %2");
//: A question's name in Moodle's question bank. %1 the form, %2 the problem's code "17-389"
inline constexpr const char* kMoodleQuestion = QT_TRANSLATE_NOOP("ohmlab", "Задача: схема %1, код %2");
//: The answer boxes of a question; %1 stands where the box is.
inline constexpr const char* kMoodlePhi = QT_TRANSLATE_NOOP("ohmlab", "Ответ: φ1 − φ2 = %1 В");
// Here %1 is the place of the answer box and not a number, and the unit stands behind the box. The
// student therefore enters the value in amperes: for 2,1 мА that is 0,0021.
inline constexpr const char* kMoodleCurrent = QT_TRANSLATE_NOOP("ohmlab", "Ответ: I = %1 А");
//: %1 the choice «да» or «нет»
inline constexpr const char* kMoodleDirection =
    QT_TRANSLATE_NOOP("ohmlab", "Направление тока, показанное на схеме стрелкой I, совпадает с истинным: %1");
// For an exact −2,5 the allowance is 0,0125: −2,51 counts and −2,52 does not. Rounding to three
// significant digits changes a number by at most 0,5 %, the worst case being near 1,00. The
// percent sign is followed by a space, so it is not a numbered mark.
inline constexpr const char* kMoodleRule = QT_TRANSLATE_NOOP(
    "ohmlab", "Число засчитывается, если отличается от точного не больше чем на 0,5 % (три значащие цифры).");
//: A wrong number that no typical mistake explains. %1 the answer's name (φ1 − φ2, I)
inline constexpr const char* kMoodleOff = QT_TRANSLATE_NOOP(
    "ohmlab", "%1: неверно: отличается от верного ответа больше чем на 0,5 %, и ни одна из типичных ошибок "
              "этого не объясняет. Сверьте свои шаги с решением.");
//: After the attempt, above the hints' steps.
inline constexpr const char* kMoodleHints = QT_TRANSLATE_NOOP("ohmlab", "Решение по шагам");
// The worksheet dialog.
inline constexpr const char* kMoodleSave = QT_TRANSLATE_NOOP("ohmlab", "Сохранить для Moodle…");
// The title of the second file dialog. It says that questions are saved, not pages, since both
// saves start from the same worksheet dialog.
inline constexpr const char* kMoodleSaveCaption = QT_TRANSLATE_NOOP("ohmlab", "Сохранить вопросы для Moodle");
// As in kSheetPdfFilter, the pattern in the brackets is read by Qt and must survive translation.
// It agrees with kMoodleNotXml, which refuses a file of another type on the command line.
inline constexpr const char* kMoodleFilter = QT_TRANSLATE_NOOP("ohmlab", "Вопросы Moodle XML (*.xml)");
// The command line (ohmlab --moodle …).
//: One line of --help.
inline constexpr const char* kHelpMoodle =
    QT_TRANSLATE_NOOP("ohmlab", "те же задачи — вопросы «Вложенные ответы» для банка вопросов Moodle");
// Says that the option is required, because a quiz cannot be sent to a printer when no file is
// named. The worksheet's help text for the same option says the opposite.
inline constexpr const char* kHelpMoodleOutput =
    QT_TRANSLATE_NOOP("ohmlab", "XML-файл для импорта в банк вопросов Moodle (обязателен)");
//: The value of --output in --moodle --help.
inline constexpr const char* kValueXml = QT_TRANSLATE_NOOP("ohmlab", "ФАЙЛ.xml");
// --output stands outside the square brackets because it is required. The options for keys and
// paper are absent: a question carries its own answer, and there are no pages.
inline constexpr const char* kMoodleUsage = QT_TRANSLATE_NOOP(
    "ohmlab", "Использование: ohmlab --moodle [--forms СПИСОК] [--problems 1–30] [--variants 1–40] "
              "[--first N] --output ФАЙЛ.xml");
// Shown when the required file is missing. It gives a complete example with the .xml ending, so
// following it does not lead straight into kMoodleNotXml.
inline constexpr const char* kMoodleNoOutput =
    QT_TRANSLATE_NOOP("ohmlab", "--moodle без --output: укажите файл, например --output quiz.xml.");
//: %1 the file given
inline constexpr const char* kMoodleNotXml =
    QT_TRANSLATE_NOOP("ohmlab", "--output %1: вопросы для Moodle пишутся в файл .xml.");

// --- the pictures -------------------------------------------------------------

// What a screen reader says of each picture: its name and a description.
inline constexpr text::PictureWords kPictures[] = {
    {"menu_basic", QT_TRANSLATE_NOOP("ohmlab", "Схема без резисторов"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); резисторов и стрелки тока нет")},
    {"menu_one", QT_TRANSLATE_NOOP("ohmlab", "Схема с одним резистором"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); стрелки тока нет")},
    {"menu_two", QT_TRANSLATE_NOOP("ohmlab", "Схема с двумя резисторами"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа), правее него резистор r2; стрелки тока нет")},
    {"circuit3", QT_TRANSLATE_NOOP("ohmlab", "Схема: последовательное соединение, без резисторов, ток вправо"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа); последовательное соединение источников; стрелка тока I под верхним проводом справа от E1, направлена вправо, от а к в")},
    {"circuit4", QT_TRANSLATE_NOOP("ohmlab", "Схема: последовательное соединение, без резисторов, ток влево"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа); последовательное соединение источников; стрелка тока I под верхним проводом справа от E1, направлена влево, от в к а")},
    {"circuit5", QT_TRANSLATE_NOOP("ohmlab", "Схема: параллельное соединение, без резисторов, ток вправо"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под верхним проводом справа от E1, направлена вправо, от а к в")},
    {"circuit6", QT_TRANSLATE_NOOP("ohmlab", "Схема: параллельное соединение, без резисторов, ток влево"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под верхним проводом справа от E1, направлена влево, от в к а")},
    {"circuit8", QT_TRANSLATE_NOOP("ohmlab", "Схема: последовательное соединение, резистор r1, ток вправо"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа); последовательное соединение источников; стрелка тока I под верхним проводом между E1 и r1, направлена вправо, от а к в")},
    {"circuit9", QT_TRANSLATE_NOOP("ohmlab", "Схема: последовательное соединение, резистор r1, ток влево"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа); последовательное соединение источников; стрелка тока I под резистором r1, направлена влево, от в к а")},
    {"circuit10", QT_TRANSLATE_NOOP("ohmlab", "Схема: последовательное соединение, резистор r2, ток вправо"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа), правее него резистор r2; последовательное соединение источников; стрелка тока I под верхним проводом справа от E1, направлена вправо, от а к в")},
    {"circuit11", QT_TRANSLATE_NOOP("ohmlab", "Схема: последовательное соединение, резистор r2, ток влево"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа), правее него резистор r2; последовательное соединение источников; стрелка тока I под верхним проводом справа от E1, направлена влево, от в к а")},
    {"circuit12", QT_TRANSLATE_NOOP("ohmlab", "Схема: параллельное соединение, резистор r1, ток вправо"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под резистором r1, направлена вправо, от а к в")},
    {"circuit13", QT_TRANSLATE_NOOP("ohmlab", "Схема: параллельное соединение, резистор r1, ток влево"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под резистором r1, направлена влево, от в к а")},
    {"circuit14", QT_TRANSLATE_NOOP("ohmlab", "Схема: параллельное соединение, резистор r2, ток вправо"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа), правее него резистор r2; параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под верхним проводом справа от E1, направлена вправо, от а к в")},
    {"circuit15", QT_TRANSLATE_NOOP("ohmlab", "Схема: параллельное соединение, резистор r2, ток влево"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа), правее него резистор r2; параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под верхним проводом справа от E1, направлена влево, от в к а")},
    {"circuit17", QT_TRANSLATE_NOOP("ohmlab", "Схема: последовательное соединение, резисторы r1 и r2, ток вправо"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа), правее него резистор r2; последовательное соединение источников; стрелка тока I под резистором r1, направлена вправо, от а к в")},
    {"circuit18", QT_TRANSLATE_NOOP("ohmlab", "Схема: последовательное соединение, резисторы r1 и r2, ток влево"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа), правее него резистор r2; последовательное соединение источников; стрелка тока I под резистором r1, направлена влево, от в к а")},
    {"circuit19", QT_TRANSLATE_NOOP("ohmlab", "Схема: параллельное соединение, резисторы r1 и r2, ток вправо"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа), правее него резистор r2; параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под резистором r1, направлена вправо, от а к в")},
    {"circuit20", QT_TRANSLATE_NOOP("ohmlab", "Схема: параллельное соединение, резисторы r1 и r2, ток влево"),
     QT_TRANSLATE_NOOP("ohmlab", "Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа), правее него резистор r2; параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под резистором r1, направлена влево, от в к а")},
    {"find", QT_TRANSLATE_NOOP("ohmlab", "Найти: φ1 − φ2, I"),
     QT_TRANSLATE_NOOP("ohmlab", "Искомые величины: разность потенциалов φ1 − φ2 между узлами а и в и ток I.")},
    {"sym_E1", QT_TRANSLATE_NOOP("ohmlab", "E1"),
     QT_TRANSLATE_NOOP("ohmlab", "ЭДС первого источника E1.")},
    {"sym_r01", QT_TRANSLATE_NOOP("ohmlab", "r01"),
     QT_TRANSLATE_NOOP("ohmlab", "Внутреннее сопротивление первого источника r01.")},
    {"sym_E2", QT_TRANSLATE_NOOP("ohmlab", "E2"),
     QT_TRANSLATE_NOOP("ohmlab", "ЭДС второго источника E2.")},
    {"sym_r02", QT_TRANSLATE_NOOP("ohmlab", "r02"),
     QT_TRANSLATE_NOOP("ohmlab", "Внутреннее сопротивление второго источника r02.")},
    {"sym_r02_wide", QT_TRANSLATE_NOOP("ohmlab", "r02"),
     QT_TRANSLATE_NOOP("ohmlab", "Внутреннее сопротивление второго источника r02.")},
    {"sym_r1", QT_TRANSLATE_NOOP("ohmlab", "r1"),
     QT_TRANSLATE_NOOP("ohmlab", "Сопротивление резистора r1.")},
    {"sym_r2", QT_TRANSLATE_NOOP("ohmlab", "r2"),
     QT_TRANSLATE_NOOP("ohmlab", "Сопротивление резистора r2.")},
    {"solution3", QT_TRANSLATE_NOOP("ohmlab", "Решение: вывод φ1 − φ2 и I"),
     QT_TRANSLATE_NOOP("ohmlab", "Система уравнений: I·r01 = (φ1 − φ2) + E1; −I·r02 = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / r01; −I = ((φ1 − φ2) − E2) / r02. 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) − E2) / r02. Приводим к общему знаменателю r01·r02 с дополнительными множителями r02 и r01: 0 = (r02·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) − E2]) / (r01·r02). r01·r02 ≠ 0 (отбрасываем). r02(φ1 − φ2) + r02·E1 + r01(φ1 − φ2) − r01·E2 = 0. (r01 + r02)(φ1 − φ2) = r01·E2 − r02·E1. (φ1 − φ2) = (r01·E2 − r02·E1) / (r01 + r02). I = ((φ1 − φ2) + E1) / r01.")},
    {"solution4", QT_TRANSLATE_NOOP("ohmlab", "Решение: вывод φ1 − φ2 и I"),
     QT_TRANSLATE_NOOP("ohmlab", "Система уравнений: −I·r01 = (φ1 − φ2) + E1; I·r02 = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / r01; I = ((φ1 − φ2) − E2) / r02. 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) − E2) / r02. Приводим к общему знаменателю r01·r02 с дополнительными множителями r02 и r01: 0 = (r02·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) − E2]) / (r01·r02). r01·r02 ≠ 0 (отбрасываем). r02(φ1 − φ2) + r02·E1 + r01(φ1 − φ2) − r01·E2 = 0. (r01 + r02)(φ1 − φ2) = r01·E2 − r02·E1. (φ1 − φ2) = (r01·E2 − r02·E1) / (r01 + r02). I = ((φ1 − φ2) − E2) / r02.")},
    {"solution5", QT_TRANSLATE_NOOP("ohmlab", "Решение: вывод φ1 − φ2 и I"),
     QT_TRANSLATE_NOOP("ohmlab", "Система уравнений: I·r01 = (φ1 − φ2) + E1; −I·r02 = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / r01; −I = ((φ1 − φ2) + E2) / r02. 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) + E2) / r02. Приводим к общему знаменателю r01·r02 с дополнительными множителями r02 и r01: 0 = (r02·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) + E2]) / (r01·r02). r01·r02 ≠ 0 (отбрасываем). r02(φ1 − φ2) + r02·E1 + r01(φ1 − φ2) + r01·E2 = 0. (r01 + r02)(φ1 − φ2) = −r01·E2 − r02·E1. (φ1 − φ2) = (−r01·E2 − r02·E1) / (r01 + r02). I = ((φ1 − φ2) + E1) / r01.")},
    {"solution6", QT_TRANSLATE_NOOP("ohmlab", "Решение: вывод φ1 − φ2 и I"),
     QT_TRANSLATE_NOOP("ohmlab", "Система уравнений: −I·r01 = (φ1 − φ2) + E1; I·r02 = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / r01; I = ((φ1 − φ2) + E2) / r02. 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) + E2) / r02. Приводим к общему знаменателю r01·r02 с дополнительными множителями r02 и r01: 0 = (r02·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) + E2]) / (r01·r02). r01·r02 ≠ 0 (отбрасываем). r02(φ1 − φ2) + r02·E1 + r01(φ1 − φ2) + r01·E2 = 0. (r01 + r02)(φ1 − φ2) = −r01·E2 − r02·E1. (φ1 − φ2) = (−r01·E2 − r02·E1) / (r01 + r02). I = ((φ1 − φ2) + E2) / r02.")},
    {"solution8", QT_TRANSLATE_NOOP("ohmlab", "Решение: вывод φ1 − φ2 и I"),
     QT_TRANSLATE_NOOP("ohmlab", "Система уравнений: I·(r01 + r1) = (φ1 − φ2) + E1; −I·r02 = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / (r01 + r1); −I = ((φ1 − φ2) − E2) / r02. 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) − E2) / r02. Приводим к общему знаменателю (r01 + r1)·r02 с дополнительными множителями r02 и (r01 + r1): 0 = (r02·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) − E2]) / ((r01 + r1)·r02). (r01 + r1)·r02 ≠ 0 (отбрасываем). r02·(φ1 − φ2) + r02·E1 + (r01 + r1)·(φ1 − φ2) − (r01 + r1)·E2 = 0. (r01 + r02 + r1)·(φ1 − φ2) = (r01 + r1)·E2 − r02·E1. (φ1 − φ2) = ((r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1). I = ((φ1 − φ2) + E1) / (r01 + r1).")},
    {"solution9", QT_TRANSLATE_NOOP("ohmlab", "Решение: вывод φ1 − φ2 и I"),
     QT_TRANSLATE_NOOP("ohmlab", "Система уравнений: −I·(r01 + r1) = (φ1 − φ2) + E1; I·r02 = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / (r01 + r1); I = ((φ1 − φ2) − E2) / r02. 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) − E2) / r02. Приводим к общему знаменателю (r01 + r1)·r02 с дополнительными множителями r02 и (r01 + r1): 0 = (r02·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) − E2]) / ((r01 + r1)·r02). (r01 + r1)·r02 ≠ 0 (отбрасываем). r02·(φ1 − φ2) + r02·E1 + (r01 + r1)·(φ1 − φ2) − (r01 + r1)·E2 = 0. (r01 + r02 + r1)·(φ1 − φ2) = (r01 + r1)·E2 − r02·E1. (φ1 − φ2) = ((r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1). I = ((φ1 − φ2) − E2) / r02.")},
    {"solution10", QT_TRANSLATE_NOOP("ohmlab", "Решение: вывод φ1 − φ2 и I"),
     QT_TRANSLATE_NOOP("ohmlab", "Система уравнений: I·r01 = (φ1 − φ2) + E1; −I·(r02 + r2) = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / r01; −I = ((φ1 − φ2) − E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) − E2) / (r02 + r2). Приводим к общему знаменателю r01·(r02 + r2) с дополнительными множителями (r02 + r2) и r01: 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) − E2]) / (r01·(r02 + r2)). (r02 + r2)·r01 ≠ 0 (отбрасываем). (r02 + r2)·(φ1 − φ2) + (r02 + r2)·E1 + r01·(φ1 − φ2) − r01·E2 = 0. (r01 + r02 + r2)·(φ1 − φ2) = r01·E2 − (r02 + r2)·E1. (φ1 − φ2) = (r01·E2 − (r02 + r2)·E1) / (r01 + r02 + r2). I = ((φ1 − φ2) + E1) / r01.")},
    {"solution11", QT_TRANSLATE_NOOP("ohmlab", "Решение: вывод φ1 − φ2 и I"),
     QT_TRANSLATE_NOOP("ohmlab", "Система уравнений: −I·r01 = (φ1 − φ2) + E1; I·(r02 + r2) = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / r01; I = ((φ1 − φ2) − E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) − E2) / (r02 + r2). Приводим к общему знаменателю r01·(r02 + r2) с дополнительными множителями (r02 + r2) и r01: 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) − E2]) / (r01·(r02 + r2)). (r02 + r2)·r01 ≠ 0 (отбрасываем). (r02 + r2)·(φ1 − φ2) + (r02 + r2)·E1 + r01·(φ1 − φ2) − r01·E2 = 0. (r01 + r02 + r2)·(φ1 − φ2) = r01·E2 − (r02 + r2)·E1. (φ1 − φ2) = (r01·E2 − (r02 + r2)·E1) / (r01 + r02 + r2). I = ((φ1 − φ2) − E2) / (r02 + r2).")},
    {"solution12", QT_TRANSLATE_NOOP("ohmlab", "Решение: вывод φ1 − φ2 и I"),
     QT_TRANSLATE_NOOP("ohmlab", "Система уравнений: I·(r01 + r1) = (φ1 − φ2) + E1; −I·r02 = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / (r01 + r1); −I = ((φ1 − φ2) + E2) / r02. 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) + E2) / r02. Приводим к общему знаменателю (r01 + r1)·r02 с дополнительными множителями r02 и (r01 + r1): 0 = (r02·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) + E2]) / ((r01 + r1)·r02). (r01 + r1)·r02 ≠ 0 (отбрасываем). r02·(φ1 − φ2) + r02·E1 + (r01 + r1)·(φ1 − φ2) + (r01 + r1)·E2 = 0. (r01 + r02 + r1)·(φ1 − φ2) = −(r01 + r1)·E2 − r02·E1. (φ1 − φ2) = (−(r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1). I = ((φ1 − φ2) + E1) / (r01 + r1).")},
    {"solution13", QT_TRANSLATE_NOOP("ohmlab", "Решение: вывод φ1 − φ2 и I"),
     QT_TRANSLATE_NOOP("ohmlab", "Система уравнений: −I·(r01 + r1) = (φ1 − φ2) + E1; I·r02 = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / (r01 + r1); I = ((φ1 − φ2) + E2) / r02. 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) + E2) / r02. Приводим к общему знаменателю (r01 + r1)·r02 с дополнительными множителями r02 и (r01 + r1): 0 = (r02·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) + E2]) / ((r01 + r1)·r02). (r01 + r1)·r02 ≠ 0 (отбрасываем). r02·(φ1 − φ2) + r02·E1 + (r01 + r1)·(φ1 − φ2) + (r01 + r1)·E2 = 0. (r01 + r02 + r1)·(φ1 − φ2) = −(r01 + r1)·E2 − r02·E1. (φ1 − φ2) = (−(r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1). I = ((φ1 − φ2) + E2) / r02.")},
    {"solution14", QT_TRANSLATE_NOOP("ohmlab", "Решение: вывод φ1 − φ2 и I"),
     QT_TRANSLATE_NOOP("ohmlab", "Система уравнений: I·r01 = (φ1 − φ2) + E1; −I·(r02 + r2) = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / r01; −I = ((φ1 − φ2) + E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) + E2) / (r02 + r2). Приводим к общему знаменателю (r02 + r2)·r01 с дополнительными множителями (r02 + r2) и r01: 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) + E2]) / ((r02 + r2)·r01). (r02 + r2)·r01 ≠ 0 (отбрасываем). (r02 + r2)·(φ1 − φ2) + (r02 + r2)·E1 + r01·(φ1 − φ2) + r01·E2 = 0. (r01 + r02 + r2)·(φ1 − φ2) = −r01·E2 − (r02 + r2)·E1. (φ1 − φ2) = (−r01·E2 − (r02 + r2)·E1) / (r01 + r02 + r2). I = ((φ1 − φ2) + E1) / r01.")},
    {"solution15", QT_TRANSLATE_NOOP("ohmlab", "Решение: вывод φ1 − φ2 и I"),
     QT_TRANSLATE_NOOP("ohmlab", "Система уравнений: −I·r01 = (φ1 − φ2) + E1; I·(r02 + r2) = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / r01; I = ((φ1 − φ2) + E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) + E2) / (r02 + r2). Приводим к общему знаменателю (r02 + r2)·r01 с дополнительными множителями (r02 + r2) и r01: 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) + E2]) / ((r02 + r2)·r01). (r02 + r2)·r01 ≠ 0 (отбрасываем). (r02 + r2)·(φ1 − φ2) + (r02 + r2)·E1 + r01·(φ1 − φ2) + r01·E2 = 0. (r01 + r02 + r2)·(φ1 − φ2) = −r01·E2 − (r02 + r2)·E1. (φ1 − φ2) = (−r01·E2 − (r02 + r2)·E1) / (r01 + r02 + r2). I = ((φ1 − φ2) + E2) / (r02 + r2).")},
    {"solution17", QT_TRANSLATE_NOOP("ohmlab", "Решение: вывод φ1 − φ2 и I"),
     QT_TRANSLATE_NOOP("ohmlab", "Система уравнений: I·(r01 + r1) = (φ1 − φ2) + E1; −I·(r02 + r2) = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / (r01 + r1); −I = ((φ1 − φ2) − E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) − E2) / (r02 + r2). Приводим к общему знаменателю (r01 + r1)(r02 + r2) с дополнительными множителями (r02 + r2) и (r01 + r1): 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) − E2]) / ((r01 + r1)(r02 + r2)). (r02 + r2)(r01 + r1) ≠ 0 (отбрасываем). (r02 + r2)(φ1 − φ2) + (r02 + r2)E1 + (r01 + r1)(φ1 − φ2) − (r01 + r1)E2 = 0. (r01 + r02 + r1 + r2)(φ1 − φ2) = (r01 + r1)E2 − (r02 + r2)E1. (φ1 − φ2) = ((r01 + r1)E2 − (r02 + r2)E1) / (r01 + r02 + r1 + r2). I = ((φ1 − φ2) + E1) / (r01 + r1).")},
    {"solution18", QT_TRANSLATE_NOOP("ohmlab", "Решение: вывод φ1 − φ2 и I"),
     QT_TRANSLATE_NOOP("ohmlab", "Система уравнений: −I·(r01 + r1) = (φ1 − φ2) + E1; I·(r02 + r2) = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / (r01 + r1); I = ((φ1 − φ2) − E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) − E2) / (r02 + r2). Приводим к общему знаменателю (r01 + r1)(r02 + r2) с дополнительными множителями (r02 + r2) и (r01 + r1): 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) − E2]) / ((r01 + r1)(r02 + r2)). (r02 + r2)(r01 + r1) ≠ 0 (отбрасываем). (r02 + r2)(φ1 − φ2) + (r02 + r2)E1 + (r01 + r1)(φ1 − φ2) − (r01 + r1)E2 = 0. (r01 + r02 + r1 + r2)(φ1 − φ2) = (r01 + r1)E2 − (r02 + r2)E1. (φ1 − φ2) = ((r01 + r1)E2 − (r02 + r2)E1) / (r01 + r02 + r1 + r2). I = ((φ1 − φ2) − E2) / (r02 + r2).")},
    {"solution19", QT_TRANSLATE_NOOP("ohmlab", "Решение: вывод φ1 − φ2 и I"),
     QT_TRANSLATE_NOOP("ohmlab", "Система уравнений: I·(r01 + r1) = (φ1 − φ2) + E1; −I·(r02 + r2) = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / (r01 + r1); −I = ((φ1 − φ2) + E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) + E2) / (r02 + r2). Приводим к общему знаменателю (r01 + r1)(r02 + r2) с дополнительными множителями (r02 + r2) и (r01 + r1): 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) + E2]) / ((r01 + r1)(r02 + r2)). (r02 + r2)(r01 + r1) ≠ 0 (отбрасываем). (r02 + r2)(φ1 − φ2) + (r02 + r2)E1 + (r01 + r1)(φ1 − φ2) + (r01 + r1)E2 = 0. (r01 + r02 + r1 + r2)(φ1 − φ2) = −(r01 + r1)E2 − (r02 + r2)E1. (φ1 − φ2) = (−(r01 + r1)E2 − (r02 + r2)E1) / (r01 + r02 + r1 + r2). I = ((φ1 − φ2) + E1) / (r01 + r1).")},
    {"solution20", QT_TRANSLATE_NOOP("ohmlab", "Решение: вывод φ1 − φ2 и I"),
     QT_TRANSLATE_NOOP("ohmlab", "Система уравнений: −I·(r01 + r1) = (φ1 − φ2) + E1; I·(r02 + r2) = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / (r01 + r1); I = ((φ1 − φ2) + E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) + E2) / (r02 + r2). Приводим к общему знаменателю (r01 + r1)(r02 + r2) с дополнительными множителями (r02 + r2) и (r01 + r1): 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) + E2]) / ((r01 + r1)(r02 + r2)). (r02 + r2)(r01 + r1) ≠ 0 (отбрасываем). (r02 + r2)(φ1 − φ2) + (r02 + r2)E1 + (r01 + r1)(φ1 − φ2) + (r01 + r1)E2 = 0. (r01 + r02 + r1 + r2)(φ1 − φ2) = −(r01 + r1)E2 − (r02 + r2)E1. (φ1 − φ2) = (−(r01 + r1)E2 − (r02 + r2)E1) / (r01 + r02 + r1 + r2). I = ((φ1 − φ2) + E2) / (r02 + r2).")},
};

}  // namespace ohm::phrases
