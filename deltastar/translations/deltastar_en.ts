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
