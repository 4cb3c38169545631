<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>deltastar</name>
    <message>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>R1, сопротивление треугольника между вершинами b и c</source>
        <translation>R1, the delta&apos;s resistance between corners b and c</translation>
    </message>
    <message>
        <source>R2, сопротивление треугольника между вершинами c и a</source>
        <translation>R2, the delta&apos;s resistance between corners c and a</translation>
    </message>
    <message>
        <source>R3, сопротивление треугольника между вершинами a и b</source>
        <translation>R3, the delta&apos;s resistance between corners a and b</translation>
    </message>
    <message>
        <source>%1: не вычислено</source>
        <translation>%1: not computed</translation>
    </message>
    <message>
        <source>Решения пока нет: введите R1, R2, R3 и нажмите «Рассчитать».</source>
        <translation>No solution yet: type R1, R2, R3 and press “Calculate”.</translation>
    </message>
    <message>
        <source> (в поле не выведено: расчёт остановлен)</source>
        <translation> (not shown in the box: the calculation stopped)</translation>
    </message>
    <message>
        <source>Расчёт остановлен: %1.</source>
        <translation>The calculation stopped at this step: %1.</translation>
    </message>
    <message>
        <source>чтение данных</source>
        <translation>reading the givens</translation>
    </message>
    <message>
        <source>вычисление %1</source>
        <translation>computing %1</translation>
    </message>
    <message>
        <source>В поле %1 записано «%2»: это не число (ожидается, например, 12%35 или 1%35E-3) или оно вне допустимого диапазона.</source>
        <translation>Box %1 holds “%2”: this is not a number (expected is, for example, 12%35 or 1%35E-3) or it is out of the allowed range.</translation>
    </message>
    <message>
        <source>наибольшее 64-битное число, около 1%18E308</source>
        <translation>the largest 64-bit number, about 1%18E308</translation>
    </message>
    <message>
        <source>Соединение треугольником</source>
        <translation>Delta connection</translation>
    </message>
    <message>
        <source>Треугольник сопротивлений: вершина a вверху, b справа внизу, c слева внизу, от каждой вершины отходит короткий вывод; резистор r1 на стороне b–c (напротив вершины a), r2 на стороне c–a (напротив b), r3 на стороне a–b (напротив c)</source>
        <translation>Delta of resistances: corner a at the top, b at the bottom right, c at the bottom left, a short terminal leading out of each corner; resistor r1 on side b–c (opposite corner a), r2 on side c–a (opposite b), r3 on side a–b (opposite c)</translation>
    </message>
    <message>
        <source>Соединение звездой</source>
        <translation>Star connection</translation>
    </message>
    <message>
        <source>Звезда сопротивлений: центральная точка o; резистор ra соединяет её с выводом a вверху, rb — с выводом b справа внизу, rc — с выводом c слева внизу</source>
        <translation>Star of resistances: the centre point o; resistor ra joins it to terminal a at the top, rb to terminal b at the bottom right, rc to terminal c at the bottom left</translation>
    </message>
    <message>
        <source>Вывод формул преобразования треугольника в звезду</source>
        <translation>Derivation of the delta-to-star conversion formulas</translation>
    </message>
    <message>
        <source>Треугольник: Ra,b. Т.к. (R1_R2) ⇒ R1,2 = R1 + R2. Т.к. (R3 ‖ R1,2) ⇒ Ra,b = (R3·R1,2) / (R3 + R1,2). Rb,c: R2_R3 ⇒ R2,3 = R2 + R3. Т.к. R1 ‖ R2,3 ⇒ Rb,c = (R1·R2,3) / (R1 + R2 + R3). Rc,a = (R2·R1,3) / (R1 + R2 + R3). Звезда: Ra,b = Ra + Rb т.к. Ra_Rb. Rb,c = Rb + Rc т.к. Rb_Rc. Rc,a = Rc + Ra т.к. Rc_Ra. Звезда: Ra,b + Rb,c − Rc,a = Ra + Rb + Rb + Rc − Rc − Ra = 2Rb. Треугольник: Ra,b + Rb,c − Rc,a = (R3·R1 + R3·R2 + R1·R2 + R1·R3 − R2·R1 − R2·R3) / (R1 + R2 + R3) = (2R1·R3) / (R1 + R2 + R3). Звезда = треугольник: 2Rb / 2 = ((2R1·R3) / (R1 + R2 + R3)) / 2 ⇒ Rb = (R1·R3) / (R1 + R2 + R3). Ra = (R2·R3) / (R1 + R2 + R3). Rc = (R2·R1) / (R1 + R2 + R3).</source>
        <translation>Delta: Ra,b. As (R1_R2) ⇒ R1,2 = R1 + R2. As (R3 ‖ R1,2) ⇒ Ra,b = (R3·R1,2) / (R3 + R1,2). Rb,c: R2_R3 ⇒ R2,3 = R2 + R3. As R1 ‖ R2,3 ⇒ Rb,c = (R1·R2,3) / (R1 + R2 + R3). Rc,a = (R2·R1,3) / (R1 + R2 + R3). Star: Ra,b = Ra + Rb as Ra_Rb. Rb,c = Rb + Rc as Rb_Rc. Rc,a = Rc + Ra as Rc_Ra. Star: Ra,b + Rb,c − Rc,a = Ra + Rb + Rb + Rc − Rc − Ra = 2Rb. Delta: Ra,b + Rb,c − Rc,a = (R3·R1 + R3·R2 + R1·R2 + R1·R3 − R2·R1 − R2·R3) / (R1 + R2 + R3) = (2R1·R3) / (R1 + R2 + R3). Star = delta: 2Rb / 2 = ((2R1·R3) / (R1 + R2 + R3)) / 2 ⇒ Rb = (R1·R3) / (R1 + R2 + R3). Ra = (R2·R3) / (R1 + R2 + R3). Rc = (R2·R1) / (R1 + R2 + R3).</translation>
    </message>
    <message>
        <source>Проверь себя</source>
        <translation>Check yourself</translation>
    </message>
    <message>
        <source>Проверь себя — вариант %1</source>
        <translation>Check yourself — variant %1</translation>
    </message>
    <message>
        <source>Найти: Ra, Rb, Rc — сопротивления эквивалентной звезды.</source>
        <translation>Find: Ra, Rb, Rc, the resistances of the equivalent star.</translation>
    </message>
    <message>
        <source>Число засчитывается, если отличается от точного не больше чем на 0%15 % (три значащие цифры). Десятичный разделитель — «%1».</source>
        <translation>A number counts as right when it is within 0%15 % of the exact value (three significant digits). The decimal separator is “%1”.</translation>
    </message>
    <message>
        <source>Ом</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>Ответ: %1, в омах</source>
        <translation>Answer: %1, in ohms</translation>
    </message>
    <message>
        <source>%1: ответа нет.</source>
        <translation>%1: no answer.</translation>
    </message>
    <message>
        <source>%1: «%2» — не число.</source>
        <translation>%1: “%2” is not a number.</translation>
    </message>
    <message>
        <source>%1: верно.</source>
        <translation>%1: right.</translation>
    </message>
    <message>
        <source>%1: неверно. %2</source>
        <translation>%1: wrong. %2</translation>
    </message>
    <message>
        <source>%1: неверно, отличается от верного ответа на %2 %.</source>
        <translation>%1: wrong, off from the right answer by %2 %.</translation>
    </message>
    <message>
        <source>В ответе «%1» стоит «%2» вместо «%3»: ответ прочитан, но десятичный разделитель здесь «%3».</source>
        <translation>The answer “%1” has “%2” instead of “%3”: it was read, but the decimal separator here is “%3”.</translation>
    </message>
    <message>
        <source>Похоже, в числителе не та пара: %2 вместо %3 (перемножаются две стороны треугольника, сходящиеся в вершине %4). Шаг: формула для %1.</source>
        <translation>It looks as if the numerator has the wrong pair: %2 instead of %3 (multiply the two sides of the triangle that meet at corner %4). Step: the formula for %1.</translation>
    </message>
    <message>
        <source>Похоже, произведение %2 не разделено на сумму R1 + R2 + R3. Шаг: формула для %1.</source>
        <translation>It looks as if the product %2 was not divided by the sum R1 + R2 + R3. Step: the formula for %1.</translation>
    </message>
    <message>
        <source>Сопротивление луча звезды равно произведению двух сторон треугольника, сходящихся в его вершине, делённому на сумму всех трёх сторон.</source>
        <translation>A ray of the star has the product of the two triangle sides that meet at its corner, divided by the sum of all three sides.</translation>
    </message>
    <message>
        <source>Формула: %1</source>
        <translation>Formula: %1</translation>
    </message>
    <message>
        <source>Подставим числа: %1</source>
        <translation>With the numbers: %1</translation>
    </message>
    <message>
        <source>Получаем: %1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>Запуск: %1 [--lang ru|en] [--practice [--variant N]]</source>
        <extracomment>%1 the program&apos;s name</extracomment>
        <translation>Usage: %1 [--lang ru|en] [--practice [--variant N]]</translation>
    </message>
    <message>
        <source>«Проверь себя»: задача для самопроверки</source>
        <extracomment>One line of --help.</extracomment>
        <translation>“Check yourself”: a problem to solve</translation>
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
        <translation>Hint %1 of %2. %3</translation>
    </message>
    <message>
        <source>Подсказок больше нет: «Решение» покажет решение целиком.</source>
        <translation>No more hints: “Solution” shows the whole solution.</translation>
    </message>
    <message>
        <source>Верно: %1 из %2, подсказок: %3</source>
        <translation>Right: %1 of %2, hints: %3</translation>
    </message>
    <message>
        <source>, решений: %1</source>
        <translation>, solutions: %1</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Ответы: %1</source>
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
        <translation>Box %1 is empty: type a number.</translation>
    </message>
    <message>
        <source>Значение в поле %1 (%2) по модулю больше, чем %3: переполнение.</source>
        <translation>The value in box %1 (%2) is larger in magnitude than %3: overflow.</translation>
    </message>
    <message>
        <source>%1 по модулю больше, чем %2: переполнение.</source>
        <translation>%1 is larger in magnitude than %2: overflow.</translation>
    </message>
    <message>
        <source>Знаменатель: %1 = 0: деление на ноль невозможно.</source>
        <translation>Denominator: %1 = 0: division by zero is impossible.</translation>
    </message>
    <message>
        <source>Числитель и знаменатель оба равны нулю (%1 = 0): 0/0 не имеет определённого значения.</source>
        <translation>Numerator and denominator are both zero (%1 = 0): 0/0 has no definite value.</translation>
    </message>
    <message>
        <source>Сообщение программы: «%1».</source>
        <translation>The program&apos;s message: “%1”.</translation>
    </message>
</context>
</TS>
