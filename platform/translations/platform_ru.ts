<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>practice</name>
    <message>
        <source>Проверь себя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверь себя — вариант %1</source>
        <extracomment>%1 the variant</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число засчитывается, если отличается от точного не больше чем на 0%15 % (три значащие цифры). Десятичный разделитель — «%1».</source>
        <extracomment>%1 the decimal separator</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ответа нет.</source>
        <extracomment>The verdict on each answer (text/verdict.h). %1 the answer&apos;s name (φ1 − φ2, I, Ra …)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: «%2» — не число.</source>
        <extracomment>%1 the answer&apos;s name, %2 the text typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: верно.</source>
        <extracomment>%1 the answer&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: неверно. %2</source>
        <extracomment>%1 the answer&apos;s name, %2 the mistake (a program&apos;s sentence naming it)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: неверно, отличается от верного ответа на %2 %.</source>
        <extracomment>%1 the answer&apos;s name, %2 how far off, in per cent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: неверно: число так велико, что с верным ответом его не сравнить.</source>
        <extracomment>%1 the answer&apos;s name; the answer is so large (1e400) that no per cent can be said</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: неверно, отличается от верного ответа на %2 %3.</source>
        <extracomment>%1 the answer&apos;s name, %2 how far off, %3 its unit (the right value is 0)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В ответе «%1» стоит «%2» вместо «%3»: ответ прочитан, но десятичный разделитель здесь «%3».</source>
        <extracomment>%1 the text typed, %2 the separator in it, %3 the decimal separator</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подставим числа: %1</source>
        <extracomment>Hints, step by step (each program says the formula in letters its own way). %1 the formula with the numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получаем: %1</source>
        <extracomment>%1 the value</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Подробное решение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Правая кнопка мыши или Ctrl+D — подробное решение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось передать страницу на печать. Проверьте, что принтер и служба печати включены.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: не вычислено</source>
        <extracomment>%1 a result&apos;s name: &quot;I: не вычислено&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Принтер не ответил, страница не напечатана. Проверьте, что принтер и служба печати включены.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дано:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Решение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующая задача</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать итоги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка: ответы ещё не проверены.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подсказки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подсказка %1 из %2. %3</source>
        <extracomment>%1 its number, %2 how many there are, %3 the hint</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подсказок больше нет: «Решение» покажет решение целиком.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верно: %1 из %2, подсказок: %3</source>
        <extracomment>%1 problems right, %2 problems done, %3 hints shown</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, решений: %1</source>
        <extracomment>%1 solutions shown (after kPracticeSummary)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <extracomment>%1 the problem&apos;s code (&quot;17-3&quot;), or the variant&apos;s number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответы: %1</source>
        <extracomment>%1 the answers as typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(нет ответа)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответы не проверялись.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подсказок: %1.</source>
        <extracomment>%1 hints shown</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Решение показано.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>язык интерфейса</source>
        <extracomment>One line of --help: the option that chooses the interface&apos;s language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>эта справка</source>
        <extracomment>One line of --help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>версия программы</source>
        <extracomment>One line of --help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>номер варианта задачи (1–1000000); без него — случайный</source>
        <extracomment>One line of --help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: неизвестный параметр «%2».</source>
        <extracomment>%1 the program, %2 the argument as given</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: «%2» — не номер варианта: вариант — целое число от 1 до 1000000.</source>
        <extracomment>%1 the program, %2 what followed --variant</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: --variant задаётся только вместе с --practice.</source>
        <extracomment>%1 the program</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: после --variant нужен номер варианта.</source>
        <extracomment>%1 the program</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на диске не хватает места</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав на запись в эту папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>диск открыт только для чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>такой папки нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не обычный файл (устройство или канал): сюда файл не записывается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка записи (%1)</source>
        <extracomment>%1 what the system said</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очередь принтера %1 приостановлена: задание ждёт в очереди</source>
        <extracomment>%1 the print queue&apos;s name as the print service calls it (&quot;PDF&quot;, &quot;HP_LaserJet&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>worked</name>
    <message>
        <source>Дано:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Решение:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(пусто)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1 пустое: введите число.</source>
        <extracomment>%1 the box (E1, R2 …)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение в поле %1 (%2) по модулю больше, чем %3: переполнение.</source>
        <extracomment>%1 a box, %2 its text, %3 the largest value (a program&apos;s kLargest…)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 по модулю больше, чем %2: переполнение.</source>
        <extracomment>%1 what overflowed (φ1 − φ2, I …), %2 the largest value (a program&apos;s kLargest…)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Знаменатель: %1 = 0: деление на ноль невозможно.</source>
        <extracomment>%1 the denominator that came out 0, in letters (and numbers)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Числитель и знаменатель оба равны нулю (%1 = 0): 0/0 не имеет определённого значения.</source>
        <extracomment>%1 the denominator, in letters (and numbers)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщение программы: «%1».</source>
        <extracomment>%1 the program&apos;s own message, as its error box says it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>чтение данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ом</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
