<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>practice</name>
    <message>
        <source>Проверь себя</source>
        <translation>Check yourself</translation>
    </message>
    <message>
        <source>Проверь себя — вариант %1</source>
        <extracomment>%1 the variant</extracomment>
        <translation>Check yourself — variant %1</translation>
    </message>
    <message>
        <source>Число засчитывается, если отличается от точного не больше чем на 0%15 % (три значащие цифры). Десятичный разделитель — «%1».</source>
        <extracomment>%1 the decimal separator</extracomment>
        <translation>A number counts as right when it is within 0%15 % of the exact value (three significant digits). The decimal separator is “%1”.</translation>
    </message>
    <message>
        <source>%1: ответа нет.</source>
        <extracomment>The verdict on each answer (text/verdict.h). %1 the answer&apos;s name (φ1 − φ2, I, Ra …)</extracomment>
        <translation>%1: no answer.</translation>
    </message>
    <message>
        <source>%1: «%2» — не число.</source>
        <extracomment>%1 the answer&apos;s name, %2 the text typed</extracomment>
        <translation>%1: “%2” is not a number.</translation>
    </message>
    <message>
        <source>%1: верно.</source>
        <extracomment>%1 the answer&apos;s name</extracomment>
        <translation>%1: right.</translation>
    </message>
    <message>
        <source>%1: неверно. %2</source>
        <extracomment>%1 the answer&apos;s name, %2 the mistake (a program&apos;s sentence naming it)</extracomment>
        <translation>%1: wrong. %2</translation>
    </message>
    <message>
        <source>%1: неверно, отличается от верного ответа на %2 %.</source>
        <extracomment>%1 the answer&apos;s name, %2 how far off, in per cent</extracomment>
        <translation>%1: wrong, off from the right answer by %2 %.</translation>
    </message>
    <message>
        <source>%1: неверно, отличается от верного ответа на %2 %3.</source>
        <extracomment>%1 the answer&apos;s name, %2 how far off, %3 its unit (the right value is 0)</extracomment>
        <translation>%1: wrong, off from the right answer by %2 %3.</translation>
    </message>
    <message>
        <source>В ответе «%1» стоит «%2» вместо «%3»: ответ прочитан, но десятичный разделитель здесь «%3».</source>
        <extracomment>%1 the text typed, %2 the separator in it, %3 the decimal separator</extracomment>
        <translation>The answer “%1” has “%2” instead of “%3”: it was read, but the decimal separator here is “%3”.</translation>
    </message>
    <message>
        <source>Подставим числа: %1</source>
        <extracomment>Hints, step by step (each program says the formula in letters its own way). %1 the formula with the numbers</extracomment>
        <translation>With the numbers: %1</translation>
    </message>
    <message>
        <source>Получаем: %1</source>
        <extracomment>%1 the value</extracomment>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>%1: неверно: число так велико, что с верным ответом его не сравнить.</source>
        <extracomment>%1 the answer&apos;s name; the answer is so large (1e400) that no per cent can be said</extracomment>
        <translation>%1: wrong: the number is so large that it cannot be compared with the right answer.</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Подробное решение</source>
        <translation>Worked solution</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Правая кнопка мыши или Ctrl+D — подробное решение</source>
        <translation>Right mouse button or Ctrl+D: worked solution</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Не удалось передать страницу на печать. Проверьте, что принтер и служба печати включены.</source>
        <translation>The page could not be handed over for printing. Check that the printer and the printing service are on.</translation>
    </message>
    <message>
        <source>%1: не вычислено</source>
        <extracomment>%1 a result&apos;s name: &quot;I: не вычислено&quot;</extracomment>
        <translation>%1: not computed</translation>
    </message>
    <message>
        <source>Принтер не ответил, страница не напечатана. Проверьте, что принтер и служба печати включены.</source>
        <translation>The printer did not answer; the page was not printed. Check that the printer and the printing service are on.</translation>
    </message>
    <message>
        <source>Дано:</source>
        <translation>Given:</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Решение</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Следующая задача</source>
        <translation>Next problem</translation>
    </message>
    <message>
        <source>Копировать итоги</source>
        <translation>Copy the results</translation>
    </message>
    <message>
        <source>Проверка: ответы ещё не проверены.</source>
        <translation>Check: no answers checked yet.</translation>
    </message>
    <message>
        <source>Подсказки</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Подсказка %1 из %2. %3</source>
        <extracomment>%1 its number, %2 how many there are, %3 the hint</extracomment>
        <translation>Hint %1 of %2. %3</translation>
    </message>
    <message>
        <source>Подсказок больше нет: «Решение» покажет решение целиком.</source>
        <translation>No more hints: “Solution” shows the whole solution.</translation>
    </message>
    <message>
        <source>Верно: %1 из %2, подсказок: %3</source>
        <extracomment>%1 problems right, %2 problems done, %3 hints shown</extracomment>
        <translation>Right: %1 of %2, hints: %3</translation>
    </message>
    <message>
        <source>, решений: %1</source>
        <extracomment>%1 solutions shown (after kPracticeSummary)</extracomment>
        <translation>, solutions: %1</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <extracomment>%1 the problem&apos;s code (&quot;17-3&quot;), or the variant&apos;s number</extracomment>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Ответы: %1</source>
        <extracomment>%1 the answers as typed</extracomment>
        <translation>Answers: %1</translation>
    </message>
    <message>
        <source>(нет ответа)</source>
        <translation>(no answer)</translation>
    </message>
    <message>
        <source>Ответы не проверялись.</source>
        <translation>The answers were not checked.</translation>
    </message>
    <message>
        <source>Подсказок: %1.</source>
        <extracomment>%1 hints shown</extracomment>
        <translation>Hints: %1.</translation>
    </message>
    <message>
        <source>Решение показано.</source>
        <translation>Solution shown.</translation>
    </message>
    <message>
        <source>язык интерфейса</source>
        <extracomment>One line of --help: the option that chooses the interface&apos;s language.</extracomment>
        <translation>the interface’s language</translation>
    </message>
    <message>
        <source>эта справка</source>
        <extracomment>One line of --help.</extracomment>
        <translation>this help</translation>
    </message>
    <message>
        <source>версия программы</source>
        <extracomment>One line of --help.</extracomment>
        <translation>the program’s version</translation>
    </message>
    <message>
        <source>номер варианта задачи (1–1000000); без него — случайный</source>
        <extracomment>One line of --help.</extracomment>
        <translation>the problem’s variant (1–1000000); without it a random one</translation>
    </message>
    <message>
        <source>%1: неизвестный параметр «%2».</source>
        <extracomment>%1 the program, %2 the argument as given</extracomment>
        <translation>%1: unknown option “%2”.</translation>
    </message>
    <message>
        <source>%1: «%2» — не номер варианта: вариант — целое число от 1 до 1000000.</source>
        <extracomment>%1 the program, %2 what followed --variant</extracomment>
        <translation>%1: “%2” is not a variant: a variant is a whole number from 1 to 1000000.</translation>
    </message>
    <message>
        <source>%1: --variant задаётся только вместе с --practice.</source>
        <extracomment>%1 the program</extracomment>
        <translation>%1: --variant goes only with --practice.</translation>
    </message>
    <message>
        <source>%1: после --variant нужен номер варианта.</source>
        <extracomment>%1 the program</extracomment>
        <translation>%1: --variant needs a variant number.</translation>
    </message>
    <message>
        <source>на диске не хватает места</source>
        <translation>there is not enough space on the disk</translation>
    </message>
    <message>
        <source>нет прав на запись в эту папку</source>
        <translation>no permission to write into this folder</translation>
    </message>
    <message>
        <source>диск открыт только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>такой папки нет</source>
        <translation>there is no such folder</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл (устройство или канал): сюда файл не записывается</source>
        <translation>this is not an ordinary file (a device or a pipe): no file is written there</translation>
    </message>
    <message>
        <source>ошибка записи (%1)</source>
        <extracomment>%1 what the system said</extracomment>
        <translation>write error (%1)</translation>
    </message>
    <message>
        <source>Очередь принтера %1 приостановлена: задание ждёт в очереди</source>
        <extracomment>%1 the print queue&apos;s name as the print service calls it (&quot;PDF&quot;, &quot;HP_LaserJet&quot;)</extracomment>
        <translation>The printer queue %1 is paused: the job is waiting in the queue</translation>
    </message>
</context>
<context>
    <name>worked</name>
    <message>
        <source>Дано:</source>
        <translation>Given:</translation>
    </message>
    <message>
        <source>Решение:</source>
        <translation>Solution:</translation>
    </message>
    <message>
        <source>(пусто)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Поле %1 пустое: введите число.</source>
        <extracomment>%1 the box (E1, R2 …)</extracomment>
        <translation>Box %1 is empty: type a number.</translation>
    </message>
    <message>
        <source>Значение в поле %1 (%2) по модулю больше, чем %3: переполнение.</source>
        <extracomment>%1 a box, %2 its text, %3 the largest value (a program&apos;s kLargest…)</extracomment>
        <translation>The value in box %1 (%2) is larger in magnitude than %3: overflow.</translation>
    </message>
    <message>
        <source>%1 по модулю больше, чем %2: переполнение.</source>
        <extracomment>%1 what overflowed (φ1 − φ2, I …), %2 the largest value (a program&apos;s kLargest…)</extracomment>
        <translation>%1 is larger in magnitude than %2: overflow.</translation>
    </message>
    <message>
        <source>Знаменатель: %1 = 0: деление на ноль невозможно.</source>
        <extracomment>%1 the denominator that came out 0, in letters (and numbers)</extracomment>
        <translation>Denominator: %1 = 0: division by zero is impossible.</translation>
    </message>
    <message>
        <source>Числитель и знаменатель оба равны нулю (%1 = 0): 0/0 не имеет определённого значения.</source>
        <extracomment>%1 the denominator, in letters (and numbers)</extracomment>
        <translation>Numerator and denominator are both zero (%1 = 0): 0/0 has no definite value.</translation>
    </message>
    <message>
        <source>Сообщение программы: «%1».</source>
        <extracomment>%1 the program&apos;s own message, as its error box says it</extracomment>
        <translation>The program&apos;s message: “%1”.</translation>
    </message>
    <message>
        <source>чтение данных</source>
        <translation>reading the givens</translation>
    </message>
    <message>
        <source>Ом</source>
        <translation>Ω</translation>
    </message>
</context>
</TS>
