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
    <message>
        <source>%1: неверно: «%2» похоже на верный ответ, округлённый до одной значащей цифры, а чтобы уложиться в 0%35 %, нужны хотя бы три.</source>
        <extracomment>%1 the answer&apos;s name, %2 the text typed, %3 the decimal separator; the answer is the right one rounded to one significant digit (three always meet the 0,5 % rule)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: неверно: «%2» похоже на верный ответ, округлённый до двух значащих цифр, а чтобы уложиться в 0%35 %, нужны хотя бы три.</source>
        <extracomment>%1 the answer&apos;s name, %2 the text typed, %3 the decimal separator; rounded to two significant digits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: в ответе «%2» не та единица: «%3» вместо «%4».</source>
        <extracomment>%1 the answer&apos;s name, %2 the text typed, %3 the unit in it (of another quantity), %4 the answer&apos;s unit</extracomment>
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
        <source>верно</source>
        <extracomment>Beside an answer after a check, after a tick or a cross; also an answer&apos;s verdict in the table of results</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка ответов</source>
        <extracomment>What a screen reader calls the room where the verdict appears.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верно: %1 из %2 (с первой попытки: %3), подсказок: %4</source>
        <extracomment>%1 problems right (at the first try or later), %2 problems done, %3 right at the first try, %4 hints shown</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя ученика для итогов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фамилия и имя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить итоги…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить итоги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Итоги сохранены в «%1».</source>
        <extracomment>%1 the file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Итоги не записаны в «%1»: %2.</source>
        <extracomment>%1 the file, %2 why (ui/save_file.h)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Итоги сохраняются после каждой проверки; при следующем открытии сеанс можно продолжить.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа открыта ещё раз, поэтому итоги этого сеанса сохраняются отдельно: «%1».</source>
        <extracomment>%1 the file: the program runs twice, and the other one keeps the usual file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Итоги не сохранены: %1.</source>
        <extracomment>%1 why (ui/save_file.h)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Есть прежний сеанс «Проверь себя» (%1, задач: %2). Продолжить его?
Если начать новый, прежний сохранится рядом, в папке «%3».</source>
        <extracomment>%1 when it was last written, %2 the problems in it, %3 the folder where it stays if a new one starts</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать новый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прежний сеанс «Проверь себя» не прочитан: файл «%1» %2. Он сохранён как «%3», начат новый сеанс.</source>
        <extracomment>%1 the file, %2 why (one of kPracticeDamaged…), %3 where it is kept now</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>повреждён (обрезан или испорчен)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>записан более новой версией программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>записан другой программой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прежний сеанс «Проверь себя» в файле «%1» не прочитан (%2). Файл оставлен как есть; итоги этого сеанса не сохраняются.</source>
        <extracomment>%1 the file, %2 what the system said</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл прежнего сеанса «%1» не удалось отложить (%2). Он оставлен как есть; итоги этого сеанса не сохраняются.</source>
        <extracomment>%1 the file, %2 what the system said</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл прежнего сеанса оставлен как есть</source>
        <extracomment>Why nothing is saved this run (after kPracticeNotKept).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Проверь себя»: итоги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа: %1 %2</source>
        <extracomment>%1 the program, %2 its version</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ученик: %1</source>
        <extracomment>%1 the name as typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(имя не указано)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сеанс начат %1, итоги на %2</source>
        <extracomment>%1 when the session started, %2 when the copy was made</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Попытка %1 (%2): %3</source>
        <extracomment>%1 the try&apos;s number, %2 its time, %3 the answers as typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Названные ошибки: %1</source>
        <extracomment>%1 the keys of the mistakes named at a try (&quot;phi-sign, branch&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Решение показано (%1).</source>
        <extracomment>%1 when</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Итог: %1. Время: %2.</source>
        <extracomment>%1 the outcome (kPracticeFirstTry …), %2 the time spent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всего задач: %1</source>
        <extracomment>%1 the problems that count</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the outcome, %2 how many problems have it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>верно с первой попытки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>верно после %1 попытки</source>
        <extracomment>%1 the tries (21, 31 …: numbers that end in 1 but not in 11)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>верно после %1 попыток</source>
        <extracomment>%1 the tries (2, 5, 11 …)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>после решения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не решена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 мин %2 с</source>
        <extracomment>%1 minutes, %2 seconds</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 с</source>
        <extracomment>%1 seconds</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ученик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задача</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Попытка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: оценка</source>
        <extracomment>%1 an answer&apos;s name (&quot;φ1 − φ2, В&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ошибка</source>
        <extracomment>%1 an answer&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Итог задачи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Попыток до верного</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подсказок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Решение показано</source>
        <extracomment>Its cells: when the solution was shown, or nothing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время на задачу, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет ответа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить решение в PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось сохранить «%1»: %2</source>
        <extracomment>%1 the file, %2 why it was not written (kDiskFull …)</extracomment>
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
    <message>
        <source>%1 равно: %2</source>
        <extracomment>Spoken formula: %1 the left side, %2 the right side</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>равно: %1</source>
        <extracomment>Spoken formula: a further line of an equation, %1 its side</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>равно</source>
        <extracomment>Spoken formula: &quot;=&quot; within words (E1 = 5 кВ)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>плюс</source>
        <extracomment>Spoken formula: the operators</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>минус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>умножить на</source>
        <extracomment>Spoken formula: a product, what follows it is in the accusative (умножить на сумму …)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, делённое на %2</source>
        <extracomment>Spoken formula: %1 the numerator, %2 the denominator (in the accusative: на сумму …)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 в степени %2</source>
        <extracomment>Spoken formula: %1 a power of ten, %2 its exponent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сумма %1</source>
        <extracomment>Spoken formula: %1 the terms (r01, r02 и r1)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сумму %1</source>
        <extracomment>Spoken formula: the same after «на» (делённое на сумму r01 и r02)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>разность %1 и %2</source>
        <extracomment>Spoken formula: %1 the minuend, %2 the subtrahend</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>произведение %1</source>
        <extracomment>Spoken formula: %1 the factors (r01 и r02)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <extracomment>Spoken formula: the last two of a list, %1 the ones before (a, b), %2 the last</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фи</source>
        <extracomment>Spoken formula: the letter φ (φ1 − φ2: «фи1 минус фи2»)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
