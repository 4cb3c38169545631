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
        <source>Решения пока нет: введите R1, R2, R3 и нажмите «Рассчитать».</source>
        <translation>No solution yet: type R1, R2, R3 and press “Calculate”.</translation>
    </message>
    <message>
        <source> (в поле не выведено: расчёт остановлен)</source>
        <translation> (not shown in the box: the calculation stopped)</translation>
    </message>
    <message>
        <source>Расчёт остановлен: %1.</source>
        <extracomment>%1 the step</extracomment>
        <translation>The calculation stopped at this step: %1.</translation>
    </message>
    <message>
        <source>вычисление %1</source>
        <extracomment>%1 the result</extracomment>
        <translation>computing %1</translation>
    </message>
    <message>
        <source>В поле %1 записано «%2»: это не число (ожидается, например, 12%35 или 1%35E-3) или оно вне допустимого диапазона.</source>
        <extracomment>%1 the box, %2 its text, %3 the decimal separator</extracomment>
        <translation>Box %1 holds “%2”: this is not a number (expected is, for example, 12%35 or 1%35E-3) or it is out of the allowed range.</translation>
    </message>
    <message>
        <source>наибольшее 64-битное число, около 1%18E308</source>
        <extracomment>%1 the decimal separator</extracomment>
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
        <source>Ответ: %1, в омах</source>
        <extracomment>%1 a star resistance: &quot;Ответ: ra, в омах&quot;</extracomment>
        <translation>Answer: %1, in ohms</translation>
    </message>
    <message>
        <source>Похоже, в числителе не та пара: %2 вместо %3 (перемножаются две стороны треугольника, сходящиеся в вершине %4). Шаг: формула для %1.</source>
        <extracomment>%1 the result, %2 the pair taken, %3 the right pair, %4 its corner</extracomment>
        <translation>It looks as if the numerator has the wrong pair: %2 instead of %3 (multiply the two sides of the triangle that meet at corner %4). Step: the formula for %1.</translation>
    </message>
    <message>
        <source>Сопротивление луча звезды равно произведению двух сторон треугольника, сходящихся в его вершине, делённому на сумму всех трёх сторон.</source>
        <translation>A ray of the star has the product of the two triangle sides that meet at its corner, divided by the sum of all three sides.</translation>
    </message>
    <message>
        <source>Формула: %1</source>
        <extracomment>%1 a formula in letters</extracomment>
        <translation>Formula: %1</translation>
    </message>
    <message>
        <source>Запуск: %1 [--lang ru|en] [--practice [--variant N]]</source>
        <extracomment>%1 the program&apos;s name</extracomment>
        <translation>Usage: %1 [--lang ru|en] [--practice [--variant N]]</translation>
    </message>
    <message>
        <source>«Проверь себя»: задача для самопроверки</source>
        <extracomment>One line of --help.</extracomment>
        <translation>“Test yourself”: a problem to solve</translation>
    </message>
    <message>
        <source>Найти: ra, rb, rc — сопротивления эквивалентной звезды.</source>
        <translation>Find: ra, rb, rc, the resistances of the equivalent star.</translation>
    </message>
    <message>
        <source>Похоже, произведение %2 не разделено на сумму %3. Шаг: формула для %1.</source>
        <extracomment>%1 the result, %2 its numerator, %3 the sum of the three sides (&quot;r1 + r2 + r3&quot;)</extracomment>
        <translation>It looks as if the product %2 was not divided by the sum %3. Step: the formula for %1.</translation>
    </message>
    <message>
        <source>Синим: данные сопротивления треугольника и найденные сопротивления звезды.</source>
        <translation>In blue: the delta’s given resistances and the star’s found ones.</translation>
    </message>
    <message>
        <source>Сопротивления треугольника: %1</source>
        <extracomment>%1 the values: &quot;R1 = 3, R2 = 2, R3 = 1&quot;</extracomment>
        <translation>The delta’s resistances: %1</translation>
    </message>
    <message>
        <source>Сопротивления звезды: %1</source>
        <extracomment>%1 the values: &quot;Ra = 0,33, Rb = 0,5, Rc = 1&quot;</extracomment>
        <translation>The star’s resistances: %1</translation>
    </message>
</context>
</TS>
