<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>ohmlab</name>
    <message>
        <source>Обобщеный закон Ома </source>
        <translation>Generalized Ohm&apos;s Law</translation>
    </message>
    <message>
        <source>Обобщеный закон Ома</source>
        <translation>Generalized Ohm&apos;s Law</translation>
    </message>
    <message>
        <source>Обобщеный Закон Ома</source>
        <translation>Generalized Ohm&apos;s Law</translation>
    </message>
    <message>
        <source>Обощеный закон Ома</source>
        <translation>Generalized Ohm&apos;s Law</translation>
    </message>
    <message>
        <source>Обощеный Закон Ома</source>
        <translation>Generalized Ohm&apos;s Law</translation>
    </message>
    <message>
        <source>Выберите тип схемы</source>
        <translation>Choose the type of circuit</translation>
    </message>
    <message>
        <source>без резисторов</source>
        <translation>without resistors</translation>
    </message>
    <message>
        <source>с одним резистором</source>
        <translation>with one resistor</translation>
    </message>
    <message>
        <source>с двумя резисторами</source>
        <translation>with two resistors</translation>
    </message>
    <message>
        <source>Выберите тип соединения и направления тока</source>
        <translation>Choose the connection and the current direction</translation>
    </message>
    <message>
        <source>последовательное соединение </source>
        <translation>series connection</translation>
    </message>
    <message>
        <source>параллельное соединение</source>
        <translation>parallel connection</translation>
    </message>
    <message>
        <source>Найти:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Решить</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Выбранное направление тока соответствует истинному</source>
        <translation>The chosen current direction is the true one</translation>
    </message>
    <message>
        <source>Выбранное направление тока не соответствует истинному</source>
        <translation>The chosen current direction is not the true one</translation>
    </message>
    <message>
        <source>Решения пока нет: введите данные и нажмите «Решить».</source>
        <translation>No solution yet: type the givens and press “Solve”.</translation>
    </message>
    <message>
        <source>ЭДС первого источника</source>
        <translation>EMF of the first source</translation>
    </message>
    <message>
        <source>внутреннее сопротивление первого источника</source>
        <translation>internal resistance of the first source</translation>
    </message>
    <message>
        <source>ЭДС второго источника</source>
        <translation>EMF of the second source</translation>
    </message>
    <message>
        <source>внутреннее сопротивление второго источника</source>
        <translation>internal resistance of the second source</translation>
    </message>
    <message>
        <source>сопротивление внешнего резистора в верхней ветви</source>
        <translation>resistance of the external resistor in the upper branch</translation>
    </message>
    <message>
        <source>сопротивление внешнего резистора в нижней ветви</source>
        <translation>resistance of the external resistor in the lower branch</translation>
    </message>
    <message>
        <source>единица %1</source>
        <extracomment>%1 the quantity: &quot;единица E1&quot;</extracomment>
        <translation>unit of %1</translation>
    </message>
    <message>
        <source>I на схеме</source>
        <translation>I on the circuit</translation>
    </message>
    <message>
        <source>E1, r01 на схеме: %1</source>
        <extracomment>%1 the source&apos;s label as the circuit shows it (&quot;10B, 1Ом&quot;)</extracomment>
        <translation>E1, r01 on the circuit: %1</translation>
    </message>
    <message>
        <source>E1, r01 на схеме: не заданы</source>
        <translation>E1, r01 on the circuit: not given</translation>
    </message>
    <message>
        <source>E2, r02 на схеме: %1</source>
        <extracomment>%1 the source&apos;s label as the circuit shows it (&quot;5B, 1Ом&quot;)</extracomment>
        <translation>E2, r02 on the circuit: %1</translation>
    </message>
    <message>
        <source>E2, r02 на схеме: не заданы</source>
        <translation>E2, r02 on the circuit: not given</translation>
    </message>
    <message>
        <source>%1B, %2Ом</source>
        <extracomment>%1, %2 the EMF and the resistance as typed</extracomment>
        <translation>%1V, %2Ω</translation>
    </message>
    <message>
        <source>B</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>мкВ</source>
        <translation>µV</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>кВ</source>
        <translation>kV</translation>
    </message>
    <message>
        <source>мкОм</source>
        <translation>µΩ</translation>
    </message>
    <message>
        <source>кОм</source>
        <translation>kΩ</translation>
    </message>
    <message>
        <source> (единица «%1» не из списка: значение взято без пересчёта)</source>
        <extracomment>%1 the typed unit</extracomment>
        <translation> (the unit “%1” is not in the list: the value is taken as it is)</translation>
    </message>
    <message>
        <source>А</source>
        <translation>A</translation>
    </message>
    <message>
        <source> %1 (в поле результата не выведено)</source>
        <extracomment>%1 the unit (В or А)</extracomment>
        <translation> %1 (not shown in the result box)</translation>
    </message>
    <message>
        <source>На форме I = 0A, но ток не равен нулю: I = %1 А, по модулю меньше показанной точности (0%2000005 А); знак плюс.</source>
        <extracomment>%1 the current, %2 the decimal separator, then the sign</extracomment>
        <translation>The form shows I = 0A, but the current is not zero: I = %1 A, smaller in magnitude than the precision shown (0%2000005 A); its sign is plus.</translation>
    </message>
    <message>
        <source>На форме I = 0A, но ток не равен нулю: I = %1 А, по модулю меньше показанной точности (0%2000005 А); знак минус.</source>
        <extracomment>%1 the current, %2 the decimal separator, then the sign</extracomment>
        <translation>The form shows I = 0A, but the current is not zero: I = %1 A, smaller in magnitude than the precision shown (0%2000005 A); its sign is minus.</translation>
    </message>
    <message>
        <source>Вывод: Выбранное направление тока соответствует истинному (I &gt; 0).</source>
        <translation>Conclusion: the chosen current direction is the true one (I &gt; 0).</translation>
    </message>
    <message>
        <source>Вывод: Выбранное направление тока не соответствует истинному (I &lt; 0).</source>
        <translation>Conclusion: the chosen current direction is not the true one (I &lt; 0).</translation>
    </message>
    <message>
        <source>Вывод: I = 0, ток не течёт; направление не определено, сообщения о направлении нет.</source>
        <translation>Conclusion: I = 0, no current flows; the direction is undefined, so there is no message about it.</translation>
    </message>
    <message>
        <source>Ток течёт от %1 к %2, как показывает стрелка I на схеме.</source>
        <extracomment>%1, %2: the nodes</extracomment>
        <translation>The current flows from %1 to %2, as the arrow I on the circuit shows.</translation>
    </message>
    <message>
        <source>Ток течёт от %1 к %2, против стрелки I на схеме.</source>
        <extracomment>%1, %2: the nodes</extracomment>
        <translation>The current flows from %1 to %2, against the arrow I on the circuit.</translation>
    </message>
    <message>
        <source>а</source>
        <translation>a</translation>
    </message>
    <message>
        <source>в</source>
        <translation>b</translation>
    </message>
    <message>
        <source>Решение остановлено: %1.</source>
        <extracomment>%1 the step</extracomment>
        <translation>The solution stopped at this step: %1.</translation>
    </message>
    <message>
        <source>пересчёт единиц</source>
        <translation>converting the units</translation>
    </message>
    <message>
        <source>вычисление φ1 − φ2</source>
        <translation>computing φ1 − φ2</translation>
    </message>
    <message>
        <source>вычисление I</source>
        <translation>computing I</translation>
    </message>
    <message>
        <source>запись I</source>
        <translation>writing I</translation>
    </message>
    <message>
        <source>запись φ1 − φ2</source>
        <translation>writing φ1 − φ2</translation>
    </message>
    <message>
        <source>%1 = %2 %3: по модулю слишком велико для округления до пяти знаков после запятой (предел около 9%42234E13).</source>
        <extracomment>%1 the quantity, %2 its value, %3 its unit, %4 the decimal separator</extracomment>
        <translation>%1 = %2 %3: too large in magnitude to be rounded to five decimal places (the limit is about 9%42234E13).</translation>
    </message>
    <message>
        <source>В поле %1 записано «%2»: десятичный разделитель здесь «%3», а не «%4».</source>
        <extracomment>%1 the box, %2 its text, %3 the decimal separator, %4 the other one</extracomment>
        <translation>Box %1 holds “%2”: the decimal separator here is “%3”, not “%4”.</translation>
    </message>
    <message>
        <source>В поле %1 записано «%2»: это не число (ожидается число, например 12%35 или 1%35E-3) или оно вне допустимого диапазона.</source>
        <extracomment>%1 the box, %2 its text, %3 the decimal separator</extracomment>
        <translation>Box %1 holds “%2”: this is not a number (a number is expected, for example 12%35 or 1%35E-3) or it is out of the allowed range.</translation>
    </message>
    <message>
        <source>наибольшее 32-битное число, около 3%14E38</source>
        <extracomment>%1 the decimal separator</extracomment>
        <translation>the largest 32-bit number, about 3%14E38</translation>
    </message>
    <message>
        <source>%1 = %2 %3: после пересчёта в %4 значение по модулю больше, чем %5: переполнение.</source>
        <extracomment>%1 the box, %2 its text, %3 its unit, %4 the base unit, %5 kLargestFloat</extracomment>
        <translation>%1 = %2 %3: converted to %4, the value is larger in magnitude than %5: overflow.</translation>
    </message>
    <message>
        <source>Схема без резисторов</source>
        <translation>Circuit without resistors</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); резисторов и стрелки тока нет</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right); in the lower branch the source E2 with internal resistance r02 (minus on the left, plus on the right); no resistors and no current arrow</translation>
    </message>
    <message>
        <source>Схема с одним резистором</source>
        <translation>Circuit with one resistor</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); стрелки тока нет</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right), to its right the resistor r1; in the lower branch the source E2 with internal resistance r02 (minus on the left, plus on the right); no current arrow</translation>
    </message>
    <message>
        <source>Схема с двумя резисторами</source>
        <translation>Circuit with two resistors</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа), правее него резистор r2; стрелки тока нет</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right), to its right the resistor r1; in the lower branch the source E2 with internal resistance r02 (minus on the left, plus on the right), to its right the resistor r2; no current arrow</translation>
    </message>
    <message>
        <source>Схема: последовательное соединение, без резисторов, ток вправо</source>
        <translation>Circuit: series connection, no resistors, current to the right</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа); последовательное соединение источников; стрелка тока I под верхним проводом справа от E1, направлена вправо, от а к в</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right); in the lower branch the source E2 with internal resistance r02 (plus on the left, minus on the right); the sources in series; the current arrow I under the upper wire right of E1, pointing right, from a to b</translation>
    </message>
    <message>
        <source>Схема: последовательное соединение, без резисторов, ток влево</source>
        <translation>Circuit: series connection, no resistors, current to the left</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа); последовательное соединение источников; стрелка тока I под верхним проводом справа от E1, направлена влево, от в к а</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right); in the lower branch the source E2 with internal resistance r02 (plus on the left, minus on the right); the sources in series; the current arrow I under the upper wire right of E1, pointing left, from b to a</translation>
    </message>
    <message>
        <source>Схема: параллельное соединение, без резисторов, ток вправо</source>
        <translation>Circuit: parallel connection, no resistors, current to the right</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под верхним проводом справа от E1, направлена вправо, от а к в</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right); in the lower branch the source E2 with internal resistance r02 (minus on the left, plus on the right); the sources in parallel (both plus sides face node b); the current arrow I under the upper wire right of E1, pointing right, from a to b</translation>
    </message>
    <message>
        <source>Схема: параллельное соединение, без резисторов, ток влево</source>
        <translation>Circuit: parallel connection, no resistors, current to the left</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под верхним проводом справа от E1, направлена влево, от в к а</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right); in the lower branch the source E2 with internal resistance r02 (minus on the left, plus on the right); the sources in parallel (both plus sides face node b); the current arrow I under the upper wire right of E1, pointing left, from b to a</translation>
    </message>
    <message>
        <source>Схема: последовательное соединение, резистор r1, ток вправо</source>
        <translation>Circuit: series connection, resistor r1, current to the right</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа); последовательное соединение источников; стрелка тока I под верхним проводом между E1 и r1, направлена вправо, от а к в</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right), to its right the resistor r1; in the lower branch the source E2 with internal resistance r02 (plus on the left, minus on the right); the sources in series; the current arrow I under the upper wire between E1 and r1, pointing right, from a to b</translation>
    </message>
    <message>
        <source>Схема: последовательное соединение, резистор r1, ток влево</source>
        <translation>Circuit: series connection, resistor r1, current to the left</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа); последовательное соединение источников; стрелка тока I под резистором r1, направлена влево, от в к а</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right), to its right the resistor r1; in the lower branch the source E2 with internal resistance r02 (plus on the left, minus on the right); the sources in series; the current arrow I under the resistor r1, pointing left, from b to a</translation>
    </message>
    <message>
        <source>Схема: последовательное соединение, резистор r2, ток вправо</source>
        <translation>Circuit: series connection, resistor r2, current to the right</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа), правее него резистор r2; последовательное соединение источников; стрелка тока I под верхним проводом справа от E1, направлена вправо, от а к в</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right); in the lower branch the source E2 with internal resistance r02 (plus on the left, minus on the right), to its right the resistor r2; the sources in series; the current arrow I under the upper wire right of E1, pointing right, from a to b</translation>
    </message>
    <message>
        <source>Схема: последовательное соединение, резистор r2, ток влево</source>
        <translation>Circuit: series connection, resistor r2, current to the left</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа), правее него резистор r2; последовательное соединение источников; стрелка тока I под верхним проводом справа от E1, направлена влево, от в к а</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right); in the lower branch the source E2 with internal resistance r02 (plus on the left, minus on the right), to its right the resistor r2; the sources in series; the current arrow I under the upper wire right of E1, pointing left, from b to a</translation>
    </message>
    <message>
        <source>Схема: параллельное соединение, резистор r1, ток вправо</source>
        <translation>Circuit: parallel connection, resistor r1, current to the right</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под резистором r1, направлена вправо, от а к в</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right), to its right the resistor r1; in the lower branch the source E2 with internal resistance r02 (minus on the left, plus on the right); the sources in parallel (both plus sides face node b); the current arrow I under the resistor r1, pointing right, from a to b</translation>
    </message>
    <message>
        <source>Схема: параллельное соединение, резистор r1, ток влево</source>
        <translation>Circuit: parallel connection, resistor r1, current to the left</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под резистором r1, направлена влево, от в к а</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right), to its right the resistor r1; in the lower branch the source E2 with internal resistance r02 (minus on the left, plus on the right); the sources in parallel (both plus sides face node b); the current arrow I under the resistor r1, pointing left, from b to a</translation>
    </message>
    <message>
        <source>Схема: параллельное соединение, резистор r2, ток вправо</source>
        <translation>Circuit: parallel connection, resistor r2, current to the right</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа), правее него резистор r2; параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под верхним проводом справа от E1, направлена вправо, от а к в</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right); in the lower branch the source E2 with internal resistance r02 (minus on the left, plus on the right), to its right the resistor r2; the sources in parallel (both plus sides face node b); the current arrow I under the upper wire right of E1, pointing right, from a to b</translation>
    </message>
    <message>
        <source>Схема: параллельное соединение, резистор r2, ток влево</source>
        <translation>Circuit: parallel connection, resistor r2, current to the left</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа), правее него резистор r2; параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под верхним проводом справа от E1, направлена влево, от в к а</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right); in the lower branch the source E2 with internal resistance r02 (minus on the left, plus on the right), to its right the resistor r2; the sources in parallel (both plus sides face node b); the current arrow I under the upper wire right of E1, pointing left, from b to a</translation>
    </message>
    <message>
        <source>Схема: последовательное соединение, резисторы r1 и r2, ток вправо</source>
        <translation>Circuit: series connection, resistors r1 and r2, current to the right</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа), правее него резистор r2; последовательное соединение источников; стрелка тока I под резистором r1, направлена вправо, от а к в</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right), to its right the resistor r1; in the lower branch the source E2 with internal resistance r02 (plus on the left, minus on the right), to its right the resistor r2; the sources in series; the current arrow I under the resistor r1, pointing right, from a to b</translation>
    </message>
    <message>
        <source>Схема: последовательное соединение, резисторы r1 и r2, ток влево</source>
        <translation>Circuit: series connection, resistors r1 and r2, current to the left</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа), правее него резистор r2; последовательное соединение источников; стрелка тока I под резистором r1, направлена влево, от в к а</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right), to its right the resistor r1; in the lower branch the source E2 with internal resistance r02 (plus on the left, minus on the right), to its right the resistor r2; the sources in series; the current arrow I under the resistor r1, pointing left, from b to a</translation>
    </message>
    <message>
        <source>Схема: параллельное соединение, резисторы r1 и r2, ток вправо</source>
        <translation>Circuit: parallel connection, resistors r1 and r2, current to the right</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа), правее него резистор r2; параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под резистором r1, направлена вправо, от а к в</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right), to its right the resistor r1; in the lower branch the source E2 with internal resistance r02 (minus on the left, plus on the right), to its right the resistor r2; the sources in parallel (both plus sides face node b); the current arrow I under the resistor r1, pointing right, from a to b</translation>
    </message>
    <message>
        <source>Схема: параллельное соединение, резисторы r1 и r2, ток влево</source>
        <translation>Circuit: parallel connection, resistors r1 and r2, current to the left</translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа), правее него резистор r2; параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под резистором r1, направлена влево, от в к а</source>
        <translation>Closed loop: node a on the left, node b on the right; in the upper branch the source E1 with internal resistance r01 (minus on the left, plus on the right), to its right the resistor r1; in the lower branch the source E2 with internal resistance r02 (minus on the left, plus on the right), to its right the resistor r2; the sources in parallel (both plus sides face node b); the current arrow I under the resistor r1, pointing left, from b to a</translation>
    </message>
    <message>
        <source>Найти: φ1 − φ2, I</source>
        <translation>Find: φ1 − φ2, I</translation>
    </message>
    <message>
        <source>Искомые величины: разность потенциалов φ1 − φ2 между узлами а и в и ток I.</source>
        <translation>The quantities to find: the potential difference φ1 − φ2 between nodes a and b, and the current I.</translation>
    </message>
    <message>
        <source>E1</source>
        <translation>E1</translation>
    </message>
    <message>
        <source>ЭДС первого источника E1.</source>
        <translation>EMF of the first source, E1.</translation>
    </message>
    <message>
        <source>r01</source>
        <translation>r01</translation>
    </message>
    <message>
        <source>Внутреннее сопротивление первого источника r01.</source>
        <translation>Internal resistance of the first source, r01.</translation>
    </message>
    <message>
        <source>E2</source>
        <translation>E2</translation>
    </message>
    <message>
        <source>ЭДС второго источника E2.</source>
        <translation>EMF of the second source, E2.</translation>
    </message>
    <message>
        <source>r02</source>
        <translation>r02</translation>
    </message>
    <message>
        <source>Внутреннее сопротивление второго источника r02.</source>
        <translation>Internal resistance of the second source, r02.</translation>
    </message>
    <message>
        <source>r1</source>
        <translation>r1</translation>
    </message>
    <message>
        <source>Сопротивление резистора r1.</source>
        <translation>Resistance of the resistor r1.</translation>
    </message>
    <message>
        <source>r2</source>
        <translation>r2</translation>
    </message>
    <message>
        <source>Сопротивление резистора r2.</source>
        <translation>Resistance of the resistor r2.</translation>
    </message>
    <message>
        <source>Решение: вывод φ1 − φ2 и I</source>
        <translation>Solution: derivation of φ1 − φ2 and I</translation>
    </message>
    <message>
        <source>Система уравнений: I·r01 = (φ1 − φ2) + E1; −I·r02 = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / r01; −I = ((φ1 − φ2) − E2) / r02. 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) − E2) / r02. Приводим к общему знаменателю r01·r02 с дополнительными множителями r02 и r01: 0 = (r02·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) − E2]) / (r01·r02). r01·r02 ≠ 0 (отбрасываем). r02(φ1 − φ2) + r02·E1 + r01(φ1 − φ2) − r01·E2 = 0. (r01 + r02)(φ1 − φ2) = r01·E2 − r02·E1. (φ1 − φ2) = (r01·E2 − r02·E1) / (r01 + r02). I = ((φ1 − φ2) + E1) / r01.</source>
        <translation>System of equations: I·r01 = (φ1 − φ2) + E1; −I·r02 = (φ1 − φ2) − E2. Express the current from each and add the equations: I = ((φ1 − φ2) + E1) / r01; −I = ((φ1 − φ2) − E2) / r02. 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) − E2) / r02. Bring to the common denominator r01·r02 with the extra factors r02 and r01: 0 = (r02·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) − E2]) / (r01·r02). r01·r02 ≠ 0 (discarded). r02(φ1 − φ2) + r02·E1 + r01(φ1 − φ2) − r01·E2 = 0. (r01 + r02)(φ1 − φ2) = r01·E2 − r02·E1. (φ1 − φ2) = (r01·E2 − r02·E1) / (r01 + r02). I = ((φ1 − φ2) + E1) / r01.</translation>
    </message>
    <message>
        <source>Система уравнений: −I·r01 = (φ1 − φ2) + E1; I·r02 = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / r01; I = ((φ1 − φ2) − E2) / r02. 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) − E2) / r02. Приводим к общему знаменателю r01·r02 с дополнительными множителями r02 и r01: 0 = (r02·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) − E2]) / (r01·r02). r01·r02 ≠ 0 (отбрасываем). r02(φ1 − φ2) + r02·E1 + r01(φ1 − φ2) − r01·E2 = 0. (r01 + r02)(φ1 − φ2) = r01·E2 − r02·E1. (φ1 − φ2) = (r01·E2 − r02·E1) / (r01 + r02). I = ((φ1 − φ2) − E2) / r02.</source>
        <translation>System of equations: −I·r01 = (φ1 − φ2) + E1; I·r02 = (φ1 − φ2) − E2. Express the current from each and add the equations: −I = ((φ1 − φ2) + E1) / r01; I = ((φ1 − φ2) − E2) / r02. 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) − E2) / r02. Bring to the common denominator r01·r02 with the extra factors r02 and r01: 0 = (r02·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) − E2]) / (r01·r02). r01·r02 ≠ 0 (discarded). r02(φ1 − φ2) + r02·E1 + r01(φ1 − φ2) − r01·E2 = 0. (r01 + r02)(φ1 − φ2) = r01·E2 − r02·E1. (φ1 − φ2) = (r01·E2 − r02·E1) / (r01 + r02). I = ((φ1 − φ2) − E2) / r02.</translation>
    </message>
    <message>
        <source>Система уравнений: I·r01 = (φ1 − φ2) + E1; −I·r02 = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / r01; −I = ((φ1 − φ2) + E2) / r02. 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) + E2) / r02. Приводим к общему знаменателю r01·r02 с дополнительными множителями r02 и r01: 0 = (r02·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) + E2]) / (r01·r02). r01·r02 ≠ 0 (отбрасываем). r02(φ1 − φ2) + r02·E1 + r01(φ1 − φ2) + r01·E2 = 0. (r01 + r02)(φ1 − φ2) = −r01·E2 − r02·E1. (φ1 − φ2) = (−r01·E2 − r02·E1) / (r01 + r02). I = ((φ1 − φ2) + E1) / r01.</source>
        <translation>System of equations: I·r01 = (φ1 − φ2) + E1; −I·r02 = (φ1 − φ2) + E2. Express the current from each and add the equations: I = ((φ1 − φ2) + E1) / r01; −I = ((φ1 − φ2) + E2) / r02. 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) + E2) / r02. Bring to the common denominator r01·r02 with the extra factors r02 and r01: 0 = (r02·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) + E2]) / (r01·r02). r01·r02 ≠ 0 (discarded). r02(φ1 − φ2) + r02·E1 + r01(φ1 − φ2) + r01·E2 = 0. (r01 + r02)(φ1 − φ2) = −r01·E2 − r02·E1. (φ1 − φ2) = (−r01·E2 − r02·E1) / (r01 + r02). I = ((φ1 − φ2) + E1) / r01.</translation>
    </message>
    <message>
        <source>Система уравнений: −I·r01 = (φ1 − φ2) + E1; I·r02 = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / r01; I = ((φ1 − φ2) + E2) / r02. 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) + E2) / r02. Приводим к общему знаменателю r01·r02 с дополнительными множителями r02 и r01: 0 = (r02·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) + E2]) / (r01·r02). r01·r02 ≠ 0 (отбрасываем). r02(φ1 − φ2) + r02·E1 + r01(φ1 − φ2) + r01·E2 = 0. (r01 + r02)(φ1 − φ2) = −r01·E2 − r02·E1. (φ1 − φ2) = (−r01·E2 − r02·E1) / (r01 + r02). I = ((φ1 − φ2) + E2) / r02.</source>
        <translation>System of equations: −I·r01 = (φ1 − φ2) + E1; I·r02 = (φ1 − φ2) + E2. Express the current from each and add the equations: −I = ((φ1 − φ2) + E1) / r01; I = ((φ1 − φ2) + E2) / r02. 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) + E2) / r02. Bring to the common denominator r01·r02 with the extra factors r02 and r01: 0 = (r02·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) + E2]) / (r01·r02). r01·r02 ≠ 0 (discarded). r02(φ1 − φ2) + r02·E1 + r01(φ1 − φ2) + r01·E2 = 0. (r01 + r02)(φ1 − φ2) = −r01·E2 − r02·E1. (φ1 − φ2) = (−r01·E2 − r02·E1) / (r01 + r02). I = ((φ1 − φ2) + E2) / r02.</translation>
    </message>
    <message>
        <source>Система уравнений: I·(r01 + r1) = (φ1 − φ2) + E1; −I·r02 = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / (r01 + r1); −I = ((φ1 − φ2) − E2) / r02. 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) − E2) / r02. Приводим к общему знаменателю (r01 + r1)·r02 с дополнительными множителями r02 и (r01 + r1): 0 = (r02·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) − E2]) / ((r01 + r1)·r02). (r01 + r1)·r02 ≠ 0 (отбрасываем). r02·(φ1 − φ2) + r02·E1 + (r01 + r1)·(φ1 − φ2) − (r01 + r1)·E2 = 0. (r01 + r02 + r1)·(φ1 − φ2) = (r01 + r1)·E2 − r02·E1. (φ1 − φ2) = ((r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1). I = ((φ1 − φ2) + E1) / (r01 + r1).</source>
        <translation>System of equations: I·(r01 + r1) = (φ1 − φ2) + E1; −I·r02 = (φ1 − φ2) − E2. Express the current from each and add the equations: I = ((φ1 − φ2) + E1) / (r01 + r1); −I = ((φ1 − φ2) − E2) / r02. 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) − E2) / r02. Bring to the common denominator (r01 + r1)·r02 with the extra factors r02 and (r01 + r1): 0 = (r02·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) − E2]) / ((r01 + r1)·r02). (r01 + r1)·r02 ≠ 0 (discarded). r02·(φ1 − φ2) + r02·E1 + (r01 + r1)·(φ1 − φ2) − (r01 + r1)·E2 = 0. (r01 + r02 + r1)·(φ1 − φ2) = (r01 + r1)·E2 − r02·E1. (φ1 − φ2) = ((r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1). I = ((φ1 − φ2) + E1) / (r01 + r1).</translation>
    </message>
    <message>
        <source>Система уравнений: −I·(r01 + r1) = (φ1 − φ2) + E1; I·r02 = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / (r01 + r1); I = ((φ1 − φ2) − E2) / r02. 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) − E2) / r02. Приводим к общему знаменателю (r01 + r1)·r02 с дополнительными множителями r02 и (r01 + r1): 0 = (r02·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) − E2]) / ((r01 + r1)·r02). (r01 + r1)·r02 ≠ 0 (отбрасываем). r02·(φ1 − φ2) + r02·E1 + (r01 + r1)·(φ1 − φ2) − (r01 + r1)·E2 = 0. (r01 + r02 + r1)·(φ1 − φ2) = (r01 + r1)·E2 − r02·E1. (φ1 − φ2) = ((r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1). I = ((φ1 − φ2) − E2) / r02.</source>
        <translation>System of equations: −I·(r01 + r1) = (φ1 − φ2) + E1; I·r02 = (φ1 − φ2) − E2. Express the current from each and add the equations: −I = ((φ1 − φ2) + E1) / (r01 + r1); I = ((φ1 − φ2) − E2) / r02. 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) − E2) / r02. Bring to the common denominator (r01 + r1)·r02 with the extra factors r02 and (r01 + r1): 0 = (r02·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) − E2]) / ((r01 + r1)·r02). (r01 + r1)·r02 ≠ 0 (discarded). r02·(φ1 − φ2) + r02·E1 + (r01 + r1)·(φ1 − φ2) − (r01 + r1)·E2 = 0. (r01 + r02 + r1)·(φ1 − φ2) = (r01 + r1)·E2 − r02·E1. (φ1 − φ2) = ((r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1). I = ((φ1 − φ2) − E2) / r02.</translation>
    </message>
    <message>
        <source>Система уравнений: I·r01 = (φ1 − φ2) + E1; −I·(r02 + r2) = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / r01; −I = ((φ1 − φ2) − E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) − E2) / (r02 + r2). Приводим к общему знаменателю r01·(r02 + r2) с дополнительными множителями (r02 + r2) и r01: 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) − E2]) / (r01·(r02 + r2)). (r02 + r2)·r01 ≠ 0 (отбрасываем). (r02 + r2)·(φ1 − φ2) + (r02 + r2)·E1 + r01·(φ1 − φ2) − r01·E2 = 0. (r01 + r02 + r2)·(φ1 − φ2) = r01·E2 − (r02 + r2)·E1. (φ1 − φ2) = (r01·E2 − (r02 + r2)·E1) / (r01 + r02 + r2). I = ((φ1 − φ2) + E1) / r01.</source>
        <translation>System of equations: I·r01 = (φ1 − φ2) + E1; −I·(r02 + r2) = (φ1 − φ2) − E2. Express the current from each and add the equations: I = ((φ1 − φ2) + E1) / r01; −I = ((φ1 − φ2) − E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) − E2) / (r02 + r2). Bring to the common denominator r01·(r02 + r2) with the extra factors (r02 + r2) and r01: 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) − E2]) / (r01·(r02 + r2)). (r02 + r2)·r01 ≠ 0 (discarded). (r02 + r2)·(φ1 − φ2) + (r02 + r2)·E1 + r01·(φ1 − φ2) − r01·E2 = 0. (r01 + r02 + r2)·(φ1 − φ2) = r01·E2 − (r02 + r2)·E1. (φ1 − φ2) = (r01·E2 − (r02 + r2)·E1) / (r01 + r02 + r2). I = ((φ1 − φ2) + E1) / r01.</translation>
    </message>
    <message>
        <source>Система уравнений: −I·r01 = (φ1 − φ2) + E1; I·(r02 + r2) = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / r01; I = ((φ1 − φ2) − E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) − E2) / (r02 + r2). Приводим к общему знаменателю r01·(r02 + r2) с дополнительными множителями (r02 + r2) и r01: 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) − E2]) / (r01·(r02 + r2)). (r02 + r2)·r01 ≠ 0 (отбрасываем). (r02 + r2)·(φ1 − φ2) + (r02 + r2)·E1 + r01·(φ1 − φ2) − r01·E2 = 0. (r01 + r02 + r2)·(φ1 − φ2) = r01·E2 − (r02 + r2)·E1. (φ1 − φ2) = (r01·E2 − (r02 + r2)·E1) / (r01 + r02 + r2). I = ((φ1 − φ2) − E2) / (r02 + r2).</source>
        <translation>System of equations: −I·r01 = (φ1 − φ2) + E1; I·(r02 + r2) = (φ1 − φ2) − E2. Express the current from each and add the equations: −I = ((φ1 − φ2) + E1) / r01; I = ((φ1 − φ2) − E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) − E2) / (r02 + r2). Bring to the common denominator r01·(r02 + r2) with the extra factors (r02 + r2) and r01: 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) − E2]) / (r01·(r02 + r2)). (r02 + r2)·r01 ≠ 0 (discarded). (r02 + r2)·(φ1 − φ2) + (r02 + r2)·E1 + r01·(φ1 − φ2) − r01·E2 = 0. (r01 + r02 + r2)·(φ1 − φ2) = r01·E2 − (r02 + r2)·E1. (φ1 − φ2) = (r01·E2 − (r02 + r2)·E1) / (r01 + r02 + r2). I = ((φ1 − φ2) − E2) / (r02 + r2).</translation>
    </message>
    <message>
        <source>Система уравнений: I·(r01 + r1) = (φ1 − φ2) + E1; −I·r02 = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / (r01 + r1); −I = ((φ1 − φ2) + E2) / r02. 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) + E2) / r02. Приводим к общему знаменателю (r01 + r1)·r02 с дополнительными множителями r02 и (r01 + r1): 0 = (r02·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) + E2]) / ((r01 + r1)·r02). (r01 + r1)·r02 ≠ 0 (отбрасываем). r02·(φ1 − φ2) + r02·E1 + (r01 + r1)·(φ1 − φ2) + (r01 + r1)·E2 = 0. (r01 + r02 + r1)·(φ1 − φ2) = −(r01 + r1)·E2 − r02·E1. (φ1 − φ2) = (−(r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1). I = ((φ1 − φ2) + E1) / (r01 + r1).</source>
        <translation>System of equations: I·(r01 + r1) = (φ1 − φ2) + E1; −I·r02 = (φ1 − φ2) + E2. Express the current from each and add the equations: I = ((φ1 − φ2) + E1) / (r01 + r1); −I = ((φ1 − φ2) + E2) / r02. 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) + E2) / r02. Bring to the common denominator (r01 + r1)·r02 with the extra factors r02 and (r01 + r1): 0 = (r02·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) + E2]) / ((r01 + r1)·r02). (r01 + r1)·r02 ≠ 0 (discarded). r02·(φ1 − φ2) + r02·E1 + (r01 + r1)·(φ1 − φ2) + (r01 + r1)·E2 = 0. (r01 + r02 + r1)·(φ1 − φ2) = −(r01 + r1)·E2 − r02·E1. (φ1 − φ2) = (−(r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1). I = ((φ1 − φ2) + E1) / (r01 + r1).</translation>
    </message>
    <message>
        <source>Система уравнений: −I·(r01 + r1) = (φ1 − φ2) + E1; I·r02 = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / (r01 + r1); I = ((φ1 − φ2) + E2) / r02. 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) + E2) / r02. Приводим к общему знаменателю (r01 + r1)·r02 с дополнительными множителями r02 и (r01 + r1): 0 = (r02·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) + E2]) / ((r01 + r1)·r02). (r01 + r1)·r02 ≠ 0 (отбрасываем). r02·(φ1 − φ2) + r02·E1 + (r01 + r1)·(φ1 − φ2) + (r01 + r1)·E2 = 0. (r01 + r02 + r1)·(φ1 − φ2) = −(r01 + r1)·E2 − r02·E1. (φ1 − φ2) = (−(r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1). I = ((φ1 − φ2) + E2) / r02.</source>
        <translation>System of equations: −I·(r01 + r1) = (φ1 − φ2) + E1; I·r02 = (φ1 − φ2) + E2. Express the current from each and add the equations: −I = ((φ1 − φ2) + E1) / (r01 + r1); I = ((φ1 − φ2) + E2) / r02. 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) + E2) / r02. Bring to the common denominator (r01 + r1)·r02 with the extra factors r02 and (r01 + r1): 0 = (r02·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) + E2]) / ((r01 + r1)·r02). (r01 + r1)·r02 ≠ 0 (discarded). r02·(φ1 − φ2) + r02·E1 + (r01 + r1)·(φ1 − φ2) + (r01 + r1)·E2 = 0. (r01 + r02 + r1)·(φ1 − φ2) = −(r01 + r1)·E2 − r02·E1. (φ1 − φ2) = (−(r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1). I = ((φ1 − φ2) + E2) / r02.</translation>
    </message>
    <message>
        <source>Система уравнений: I·r01 = (φ1 − φ2) + E1; −I·(r02 + r2) = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / r01; −I = ((φ1 − φ2) + E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) + E2) / (r02 + r2). Приводим к общему знаменателю (r02 + r2)·r01 с дополнительными множителями (r02 + r2) и r01: 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) + E2]) / ((r02 + r2)·r01). (r02 + r2)·r01 ≠ 0 (отбрасываем). (r02 + r2)·(φ1 − φ2) + (r02 + r2)·E1 + r01·(φ1 − φ2) + r01·E2 = 0. (r01 + r02 + r2)·(φ1 − φ2) = −r01·E2 − (r02 + r2)·E1. (φ1 − φ2) = (−r01·E2 − (r02 + r2)·E1) / (r01 + r02 + r2). I = ((φ1 − φ2) + E1) / r01.</source>
        <translation>System of equations: I·r01 = (φ1 − φ2) + E1; −I·(r02 + r2) = (φ1 − φ2) + E2. Express the current from each and add the equations: I = ((φ1 − φ2) + E1) / r01; −I = ((φ1 − φ2) + E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) + E2) / (r02 + r2). Bring to the common denominator (r02 + r2)·r01 with the extra factors (r02 + r2) and r01: 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) + E2]) / ((r02 + r2)·r01). (r02 + r2)·r01 ≠ 0 (discarded). (r02 + r2)·(φ1 − φ2) + (r02 + r2)·E1 + r01·(φ1 − φ2) + r01·E2 = 0. (r01 + r02 + r2)·(φ1 − φ2) = −r01·E2 − (r02 + r2)·E1. (φ1 − φ2) = (−r01·E2 − (r02 + r2)·E1) / (r01 + r02 + r2). I = ((φ1 − φ2) + E1) / r01.</translation>
    </message>
    <message>
        <source>Система уравнений: −I·r01 = (φ1 − φ2) + E1; I·(r02 + r2) = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / r01; I = ((φ1 − φ2) + E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) + E2) / (r02 + r2). Приводим к общему знаменателю (r02 + r2)·r01 с дополнительными множителями (r02 + r2) и r01: 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) + E2]) / ((r02 + r2)·r01). (r02 + r2)·r01 ≠ 0 (отбрасываем). (r02 + r2)·(φ1 − φ2) + (r02 + r2)·E1 + r01·(φ1 − φ2) + r01·E2 = 0. (r01 + r02 + r2)·(φ1 − φ2) = −r01·E2 − (r02 + r2)·E1. (φ1 − φ2) = (−r01·E2 − (r02 + r2)·E1) / (r01 + r02 + r2). I = ((φ1 − φ2) + E2) / (r02 + r2).</source>
        <translation>System of equations: −I·r01 = (φ1 − φ2) + E1; I·(r02 + r2) = (φ1 − φ2) + E2. Express the current from each and add the equations: −I = ((φ1 − φ2) + E1) / r01; I = ((φ1 − φ2) + E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) + E2) / (r02 + r2). Bring to the common denominator (r02 + r2)·r01 with the extra factors (r02 + r2) and r01: 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) + E2]) / ((r02 + r2)·r01). (r02 + r2)·r01 ≠ 0 (discarded). (r02 + r2)·(φ1 − φ2) + (r02 + r2)·E1 + r01·(φ1 − φ2) + r01·E2 = 0. (r01 + r02 + r2)·(φ1 − φ2) = −r01·E2 − (r02 + r2)·E1. (φ1 − φ2) = (−r01·E2 − (r02 + r2)·E1) / (r01 + r02 + r2). I = ((φ1 − φ2) + E2) / (r02 + r2).</translation>
    </message>
    <message>
        <source>Система уравнений: I·(r01 + r1) = (φ1 − φ2) + E1; −I·(r02 + r2) = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / (r01 + r1); −I = ((φ1 − φ2) − E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) − E2) / (r02 + r2). Приводим к общему знаменателю (r01 + r1)(r02 + r2) с дополнительными множителями (r02 + r2) и (r01 + r1): 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) − E2]) / ((r01 + r1)(r02 + r2)). (r02 + r2)(r01 + r1) ≠ 0 (отбрасываем). (r02 + r2)(φ1 − φ2) + (r02 + r2)E1 + (r01 + r1)(φ1 − φ2) − (r01 + r1)E2 = 0. (r01 + r02 + r1 + r2)(φ1 − φ2) = (r01 + r1)E2 − (r02 + r2)E1. (φ1 − φ2) = ((r01 + r1)E2 − (r02 + r2)E1) / (r01 + r02 + r1 + r2). I = ((φ1 − φ2) + E1) / (r01 + r1).</source>
        <translation>System of equations: I·(r01 + r1) = (φ1 − φ2) + E1; −I·(r02 + r2) = (φ1 − φ2) − E2. Express the current from each and add the equations: I = ((φ1 − φ2) + E1) / (r01 + r1); −I = ((φ1 − φ2) − E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) − E2) / (r02 + r2). Bring to the common denominator (r01 + r1)(r02 + r2) with the extra factors (r02 + r2) and (r01 + r1): 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) − E2]) / ((r01 + r1)(r02 + r2)). (r02 + r2)(r01 + r1) ≠ 0 (discarded). (r02 + r2)(φ1 − φ2) + (r02 + r2)E1 + (r01 + r1)(φ1 − φ2) − (r01 + r1)E2 = 0. (r01 + r02 + r1 + r2)(φ1 − φ2) = (r01 + r1)E2 − (r02 + r2)E1. (φ1 − φ2) = ((r01 + r1)E2 − (r02 + r2)E1) / (r01 + r02 + r1 + r2). I = ((φ1 − φ2) + E1) / (r01 + r1).</translation>
    </message>
    <message>
        <source>Система уравнений: −I·(r01 + r1) = (φ1 − φ2) + E1; I·(r02 + r2) = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / (r01 + r1); I = ((φ1 − φ2) − E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) − E2) / (r02 + r2). Приводим к общему знаменателю (r01 + r1)(r02 + r2) с дополнительными множителями (r02 + r2) и (r01 + r1): 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) − E2]) / ((r01 + r1)(r02 + r2)). (r02 + r2)(r01 + r1) ≠ 0 (отбрасываем). (r02 + r2)(φ1 − φ2) + (r02 + r2)E1 + (r01 + r1)(φ1 − φ2) − (r01 + r1)E2 = 0. (r01 + r02 + r1 + r2)(φ1 − φ2) = (r01 + r1)E2 − (r02 + r2)E1. (φ1 − φ2) = ((r01 + r1)E2 − (r02 + r2)E1) / (r01 + r02 + r1 + r2). I = ((φ1 − φ2) − E2) / (r02 + r2).</source>
        <translation>System of equations: −I·(r01 + r1) = (φ1 − φ2) + E1; I·(r02 + r2) = (φ1 − φ2) − E2. Express the current from each and add the equations: −I = ((φ1 − φ2) + E1) / (r01 + r1); I = ((φ1 − φ2) − E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) − E2) / (r02 + r2). Bring to the common denominator (r01 + r1)(r02 + r2) with the extra factors (r02 + r2) and (r01 + r1): 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) − E2]) / ((r01 + r1)(r02 + r2)). (r02 + r2)(r01 + r1) ≠ 0 (discarded). (r02 + r2)(φ1 − φ2) + (r02 + r2)E1 + (r01 + r1)(φ1 − φ2) − (r01 + r1)E2 = 0. (r01 + r02 + r1 + r2)(φ1 − φ2) = (r01 + r1)E2 − (r02 + r2)E1. (φ1 − φ2) = ((r01 + r1)E2 − (r02 + r2)E1) / (r01 + r02 + r1 + r2). I = ((φ1 − φ2) − E2) / (r02 + r2).</translation>
    </message>
    <message>
        <source>Система уравнений: I·(r01 + r1) = (φ1 − φ2) + E1; −I·(r02 + r2) = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / (r01 + r1); −I = ((φ1 − φ2) + E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) + E2) / (r02 + r2). Приводим к общему знаменателю (r01 + r1)(r02 + r2) с дополнительными множителями (r02 + r2) и (r01 + r1): 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) + E2]) / ((r01 + r1)(r02 + r2)). (r02 + r2)(r01 + r1) ≠ 0 (отбрасываем). (r02 + r2)(φ1 − φ2) + (r02 + r2)E1 + (r01 + r1)(φ1 − φ2) + (r01 + r1)E2 = 0. (r01 + r02 + r1 + r2)(φ1 − φ2) = −(r01 + r1)E2 − (r02 + r2)E1. (φ1 − φ2) = (−(r01 + r1)E2 − (r02 + r2)E1) / (r01 + r02 + r1 + r2). I = ((φ1 − φ2) + E1) / (r01 + r1).</source>
        <translation>System of equations: I·(r01 + r1) = (φ1 − φ2) + E1; −I·(r02 + r2) = (φ1 − φ2) + E2. Express the current from each and add the equations: I = ((φ1 − φ2) + E1) / (r01 + r1); −I = ((φ1 − φ2) + E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) + E2) / (r02 + r2). Bring to the common denominator (r01 + r1)(r02 + r2) with the extra factors (r02 + r2) and (r01 + r1): 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) + E2]) / ((r01 + r1)(r02 + r2)). (r02 + r2)(r01 + r1) ≠ 0 (discarded). (r02 + r2)(φ1 − φ2) + (r02 + r2)E1 + (r01 + r1)(φ1 − φ2) + (r01 + r1)E2 = 0. (r01 + r02 + r1 + r2)(φ1 − φ2) = −(r01 + r1)E2 − (r02 + r2)E1. (φ1 − φ2) = (−(r01 + r1)E2 − (r02 + r2)E1) / (r01 + r02 + r1 + r2). I = ((φ1 − φ2) + E1) / (r01 + r1).</translation>
    </message>
    <message>
        <source>Система уравнений: −I·(r01 + r1) = (φ1 − φ2) + E1; I·(r02 + r2) = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / (r01 + r1); I = ((φ1 − φ2) + E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) + E2) / (r02 + r2). Приводим к общему знаменателю (r01 + r1)(r02 + r2) с дополнительными множителями (r02 + r2) и (r01 + r1): 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) + E2]) / ((r01 + r1)(r02 + r2)). (r02 + r2)(r01 + r1) ≠ 0 (отбрасываем). (r02 + r2)(φ1 − φ2) + (r02 + r2)E1 + (r01 + r1)(φ1 − φ2) + (r01 + r1)E2 = 0. (r01 + r02 + r1 + r2)(φ1 − φ2) = −(r01 + r1)E2 − (r02 + r2)E1. (φ1 − φ2) = (−(r01 + r1)E2 − (r02 + r2)E1) / (r01 + r02 + r1 + r2). I = ((φ1 − φ2) + E2) / (r02 + r2).</source>
        <translation>System of equations: −I·(r01 + r1) = (φ1 − φ2) + E1; I·(r02 + r2) = (φ1 − φ2) + E2. Express the current from each and add the equations: −I = ((φ1 − φ2) + E1) / (r01 + r1); I = ((φ1 − φ2) + E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) + E2) / (r02 + r2). Bring to the common denominator (r01 + r1)(r02 + r2) with the extra factors (r02 + r2) and (r01 + r1): 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) + E2]) / ((r01 + r1)(r02 + r2)). (r02 + r2)(r01 + r1) ≠ 0 (discarded). (r02 + r2)(φ1 − φ2) + (r02 + r2)E1 + (r01 + r1)(φ1 − φ2) + (r01 + r1)E2 = 0. (r01 + r02 + r1 + r2)(φ1 − φ2) = −(r01 + r1)E2 − (r02 + r2)E1. (φ1 − φ2) = (−(r01 + r1)E2 − (r02 + r2)E1) / (r01 + r02 + r1 + r2). I = ((φ1 − φ2) + E2) / (r02 + r2).</translation>
    </message>
    <message>
        <source>Проверь себя: случайная схема</source>
        <translation>Check yourself: a random circuit</translation>
    </message>
    <message>
        <source>Найти: φ1 − φ2, I. Совпадает ли направление тока, выбранное на схеме, с истинным?</source>
        <translation>Find: φ1 − φ2, I. Is the current direction chosen in the circuit the true one?</translation>
    </message>
    <message>
        <source>Совпадает:</source>
        <translation>The true one:</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Ответ: φ1 − φ2, в вольтах</source>
        <translation>Answer: φ1 − φ2, in volts</translation>
    </message>
    <message>
        <source>Ответ: I, в амперах</source>
        <translation>Answer: I, in amperes</translation>
    </message>
    <message>
        <source>Направление тока на схеме совпадает с истинным: да</source>
        <translation>The current direction in the circuit is the true one: yes</translation>
    </message>
    <message>
        <source>Направление тока на схеме совпадает с истинным: нет</source>
        <translation>The current direction in the circuit is the true one: no</translation>
    </message>
    <message>
        <source>направление совпадает</source>
        <translation>the direction is the true one</translation>
    </message>
    <message>
        <source>Направление: верно.</source>
        <translation>Direction: right.</translation>
    </message>
    <message>
        <source>Направление: неверно. Выбранное направление совпадает с истинным, когда I &gt; 0.</source>
        <translation>Direction: wrong. The chosen direction is the true one when I &gt; 0.</translation>
    </message>
    <message>
        <source>Направление: не выбрано.</source>
        <translation>Direction: not chosen.</translation>
    </message>
    <message>
        <source>Похоже, найдено φ2 − φ1 вместо φ1 − φ2: знак перепутан. Шаг: формула для φ1 − φ2.</source>
        <translation>It looks as if φ2 − φ1 was found instead of φ1 − φ2: the sign is swapped. Step: the formula for φ1 − φ2.</translation>
    </message>
    <message>
        <source>Похоже, в формулу для I подставлено φ2 − φ1 вместо φ1 − φ2. Шаг: формула для I.</source>
        <translation>It looks as if φ2 − φ1 went into the formula for I instead of φ1 − φ2. Step: the formula for I.</translation>
    </message>
    <message>
        <source>Похоже, ЭДС %1 взята с неверным знаком (со знаком плюс берётся ЭДС, которую выбранное направление тока проходит от минуса к плюсу). Шаг: уравнения ветвей.</source>
        <extracomment>%1 the EMF (E1 or E2)</extracomment>
        <translation>It looks as if the EMF %1 was taken with the wrong sign (an EMF is taken with a plus when the chosen current direction passes its source from minus to plus). Step: the branch equations.</translation>
    </message>
    <message>
        <source>Похоже, в формуле для I ЭДС %1 взята с неверным знаком. Шаг: формула для I.</source>
        <extracomment>%1 the EMF (E1 or E2)</extracomment>
        <translation>It looks as if the EMF %1 was taken with the wrong sign in the formula for I. Step: the formula for I.</translation>
    </message>
    <message>
        <source>Похоже, не учтено внутреннее сопротивление %1. Шаг: уравнения ветвей.</source>
        <extracomment>%1 the internal resistance (r01 or r02)</extracomment>
        <translation>It looks as if the internal resistance %1 was left out. Step: the branch equations.</translation>
    </message>
    <message>
        <source>Похоже, в формуле для I не учтено внутреннее сопротивление %1. Шаг: формула для I.</source>
        <extracomment>%1 the internal resistance (r01 or r02)</extracomment>
        <translation>It looks as if the internal resistance %1 was left out of the formula for I. Step: the formula for I.</translation>
    </message>
    <message>
        <source>Похоже, не учтён резистор %1. Шаг: уравнения ветвей.</source>
        <extracomment>%1 the resistor (r1 or r2)</extracomment>
        <translation>It looks as if the resistor %1 was left out. Step: the branch equations.</translation>
    </message>
    <message>
        <source>Похоже, в формуле для I не учтён резистор %1. Шаг: формула для I.</source>
        <extracomment>%1 the resistor (r1 or r2)</extracomment>
        <translation>It looks as if the resistor %1 was left out of the formula for I. Step: the formula for I.</translation>
    </message>
    <message>
        <source>Похоже, резистор %1 отнесён к нижней ветви, а он стоит в верхней, вместе с E1. Шаг: уравнения ветвей.</source>
        <extracomment>%1 the resistor (r1 or r2)</extracomment>
        <translation>It looks as if the resistor %1 was put into the lower branch, but it is in the upper one, with E1. Step: the branch equations.</translation>
    </message>
    <message>
        <source>Похоже, резистор %1 отнесён к верхней ветви, а он стоит в нижней, вместе с E2. Шаг: уравнения ветвей.</source>
        <extracomment>%1 the resistor (r1 or r2)</extracomment>
        <translation>It looks as if the resistor %1 was put into the upper branch, but it is in the lower one, with E2. Step: the branch equations.</translation>
    </message>
    <message>
        <source>Похоже, не учтена приставка: %1 = %2 %3, это %4 %5. Шаг: перевод данных в основные единицы.</source>
        <extracomment>%1 the given, %2 the text typed, %3 its unit, %4 the value in the base unit, %5 the base unit</extracomment>
        <translation>It looks as if a prefix was not applied: %1 = %2 %3 is %4 %5. Step: the givens in base units.</translation>
    </message>
    <message>
        <source>Похоже, I найден из уравнения другой ветви, но без его знака «−» (в той ветви ток входит в уравнение как −I). Шаг: формула для I.</source>
        <translation>It looks as if I was found from the other branch’s equation without its “−” (in that branch the current enters the equation as −I). Step: the formula for I.</translation>
    </message>
    <message>
        <source>Уравнения двух ветвей (обобщённый закон Ома): %1;  %2</source>
        <extracomment>%1, %2 the two branches&apos; equations</extracomment>
        <translation>The equations of the two branches (generalized Ohm’s law): %1;  %2</translation>
    </message>
    <message>
        <source>Отсюда: %1</source>
        <extracomment>%1 a formula in letters</extracomment>
        <translation>Hence: %1</translation>
    </message>
    <message>
        <source>Задания для класса…</source>
        <translation>Worksheets for a class…</translation>
    </message>
    <message>
        <source>Задания для класса</source>
        <translation>Worksheets for a class</translation>
    </message>
    <message>
        <source>Фамилия, имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Задача %1 (код %2)</source>
        <extracomment>%1 the problem&apos;s number in its variant, %2 its practice code &quot;17-3&quot;</extracomment>
        <translation>Problem %1 (code %2)</translation>
    </message>
    <message>
        <source>Совпадает ли направление тока, показанное на схеме стрелкой %1, с истинным?</source>
        <extracomment>%1 the current&apos;s letter, set as in the formulas</extracomment>
        <translation>Is the current direction shown by the arrow %1 on the circuit the true one?</translation>
    </message>
    <message>
        <source>Ключ</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ к варианту %1</source>
        <extracomment>%1 the variant&apos;s number</extracomment>
        <translation>Key to variant %1</translation>
    </message>
    <message>
        <source>Ответ: </source>
        <translation>Answer: </translation>
    </message>
    <message>
        <source>Схемы:</source>
        <translation>Circuits:</translation>
    </message>
    <message>
        <source>все шестнадцать</source>
        <translation>all sixteen</translation>
    </message>
    <message>
        <source>свой список</source>
        <translation>own list</translation>
    </message>
    <message>
        <source>Номера форм:</source>
        <translation>Form numbers:</translation>
    </message>
    <message>
        <source>номера и диапазоны через запятую, например 3,8-15,17</source>
        <translation>numbers and ranges separated by commas, for example 3,8-15,17</translation>
    </message>
    <message>
        <source>Задач в варианте:</source>
        <translation>Problems per variant:</translation>
    </message>
    <message>
        <source>Вариантов:</source>
        <translation>Variants:</translation>
    </message>
    <message>
        <source>Номер первого варианта:</source>
        <translation>First variant number:</translation>
    </message>
    <message>
        <source>Ключ:</source>
        <translation>Key:</translation>
    </message>
    <message>
        <source>без ключа</source>
        <translation>no key</translation>
    </message>
    <message>
        <source>после всех вариантов</source>
        <translation>after all variants</translation>
    </message>
    <message>
        <source>отдельным файлом</source>
        <translation>as a separate file</translation>
    </message>
    <message>
        <source>Бумага:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>как в принтере (файл: A4)</source>
        <translation>the printer’s (file: A4)</translation>
    </message>
    <message>
        <source>Страница предпросмотра:</source>
        <translation>Preview page:</translation>
    </message>
    <message>
        <source>из %1</source>
        <extracomment>%1 the number of pages</extracomment>
        <translation>of %1</translation>
    </message>
    <message>
        <source>Предпросмотр страницы</source>
        <translation>Page preview</translation>
    </message>
    <message>
        <source>Страница %1 из %2: вариантов %3, задач в каждом %4</source>
        <extracomment>%1 the page, %2 the pages, %3 the variants, %4 the problems per variant</extracomment>
        <translation>Page %1 of %2: %3 variants, %4 problems each</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Сохранить задания</source>
        <translation>Save the worksheets</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Не удалось записать «%1»: %2</source>
        <extracomment>%1 the file, %2 why</extracomment>
        <translation>Could not write “%1”: %2</translation>
    </message>
    <message>
        <source>Использование: ohmlab --worksheet [--forms СПИСОК] [--problems 1–30] [--variants 1–40] [--first N] [--key | --separate-key] [--paper printer|A4|Letter] [--output ФАЙЛ.pdf]</source>
        <translation>Usage: ohmlab --worksheet [--forms LIST] [--problems 1–30] [--variants 1–40] [--first N] [--key | --separate-key] [--paper printer|A4|Letter] [--output FILE.pdf]</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <extracomment>%1 the option</extracomment>
        <translation>Unknown option “%1”.</translation>
    </message>
    <message>
        <source>После «%1» нужно значение.</source>
        <extracomment>%1 the option</extracomment>
        <translation>“%1” needs a value.</translation>
    </message>
    <message>
        <source>%1 %2: нужно целое число от %3 до %4.</source>
        <extracomment>%1 the option, %2 its value, %3 the least, %4 the largest</extracomment>
        <translation>%1 %2: a whole number from %3 to %4 is needed.</translation>
    </message>
    <message>
        <source>--paper %1: бумага printer, A4 или Letter.</source>
        <extracomment>%1 the value</extracomment>
        <translation>--paper %1: the paper is printer, A4 or Letter.</translation>
    </message>
    <message>
        <source>--paper printer: для файла (--output) бумага A4 или Letter.</source>
        <translation>--paper printer: a file (--output) is on A4 or Letter.</translation>
    </message>
    <message>
        <source>--key и --separate-key вместе: ключ либо после вариантов, либо отдельно.</source>
        <translation>--key and --separate-key together: the key goes either after the variants or apart.</translation>
    </message>
    <message>
        <source>Задания не напечатаны: %1</source>
        <extracomment>%1 the failure, as the error box would say it</extracomment>
        <translation>The worksheets were not printed: %1</translation>
    </message>
    <message>
        <source>задания для класса в PDF или на принтер</source>
        <extracomment>One line of --help for each option.</extracomment>
        <translation>worksheets for a class, as a PDF or on the printer</translation>
    </message>
    <message>
        <source>номера форм и диапазоны через запятую (3,8-15,17) или all — все (так и без него)</source>
        <translation>form numbers and ranges separated by commas (3,8-15,17), or all (also the default)</translation>
    </message>
    <message>
        <source>задач в варианте, 1–30 (без него 10)</source>
        <translation>problems per variant, 1–30 (default 10)</translation>
    </message>
    <message>
        <source>вариантов, 1–40 (без него 1)</source>
        <translation>variants, 1–40 (default 1)</translation>
    </message>
    <message>
        <source>номер первого варианта, 1–9999 (без него 1)</source>
        <translation>the first variant’s number, 1–9999 (default 1)</translation>
    </message>
    <message>
        <source>ключ после всех вариантов</source>
        <translation>the key after all variants</translation>
    </message>
    <message>
        <source>ключ отдельно: файл ФАЙЛ-key.pdf рядом или отдельное задание печати</source>
        <translation>the key on its own: FILE-key.pdf beside the file, or a print job of its own</translation>
    </message>
    <message>
        <source>бумага: printer (как в принтере, только для печати), A4 или Letter; для файла без него A4</source>
        <translation>paper: printer (the printer’s own, printing only), A4 or Letter; a file’s default is A4</translation>
    </message>
    <message>
        <source>PDF-файл; без него страницы идут на принтер по умолчанию</source>
        <translation>the PDF file; without it the pages go to the default printer</translation>
    </message>
    <message>
        <source>СПИСОК</source>
        <extracomment>The value of --forms in --help.</extracomment>
        <translation>LIST</translation>
    </message>
    <message>
        <source>ФАЙЛ.pdf</source>
        <extracomment>The value of --output in --help.</extracomment>
        <translation>FILE.pdf</translation>
    </message>
    <message>
        <source>Задачи ohmlab: схемы %1, с варианта %2</source>
        <extracomment>The question category in Moodle&apos;s question bank. %1 the forms (&quot;3-6,8-15&quot;), %2 the first variant</extracomment>
        <translation>ohmlab problems: circuits %1, from variant %2</translation>
    </message>
    <message>
        <source>Задача: схема %1, код %2</source>
        <extracomment>A question&apos;s name in Moodle&apos;s question bank. %1 the form, %2 the problem&apos;s code &quot;17-389&quot;</extracomment>
        <translation>Problem: circuit %1, code %2</translation>
    </message>
    <message>
        <source>Ответ: φ1 − φ2 = %1 В</source>
        <extracomment>The answer boxes of a question; %1 stands where the box is.</extracomment>
        <translation>Answer: φ1 − φ2 = %1 V</translation>
    </message>
    <message>
        <source>Ответ: I = %1 А</source>
        <translation>Answer: I = %1 A</translation>
    </message>
    <message>
        <source>Направление тока, показанное на схеме стрелкой I, совпадает с истинным: %1</source>
        <extracomment>%1 the choice «да» or «нет»</extracomment>
        <translation>The direction of the current shown by the arrow I in the circuit is the true one: %1</translation>
    </message>
    <message>
        <source>Число засчитывается, если отличается от точного не больше чем на 0,5 % (три значащие цифры).</source>
        <translation>A number counts as right when it is within 0.5 % of the exact value (three significant digits).</translation>
    </message>
    <message>
        <source>%1: неверно: отличается от верного ответа больше чем на 0,5 %, и ни одна из типичных ошибок этого не объясняет. Сверьте свои шаги с решением.</source>
        <extracomment>A wrong number that no typical mistake explains. %1 the answer&apos;s name (φ1 − φ2, I)</extracomment>
        <translation>%1: wrong: it is more than 0.5 % away from the right answer, and none of the typical mistakes explains it. Check your steps against the solution.</translation>
    </message>
    <message>
        <source>Решение по шагам</source>
        <extracomment>After the attempt, above the hints&apos; steps.</extracomment>
        <translation>The solution step by step</translation>
    </message>
    <message>
        <source>Сохранить для Moodle…</source>
        <translation>Save for Moodle…</translation>
    </message>
    <message>
        <source>Сохранить вопросы для Moodle</source>
        <translation>Save the questions for Moodle</translation>
    </message>
    <message>
        <source>Вопросы Moodle XML (*.xml)</source>
        <translation>Moodle XML questions (*.xml)</translation>
    </message>
    <message>
        <source>те же задачи — вопросы «Вложенные ответы» для банка вопросов Moodle</source>
        <extracomment>One line of --help.</extracomment>
        <translation>the same problems as Embedded answers (Cloze) questions for a Moodle question bank</translation>
    </message>
    <message>
        <source>XML-файл для импорта в банк вопросов Moodle (обязателен)</source>
        <translation>the XML file to import into a Moodle question bank (required)</translation>
    </message>
    <message>
        <source>ФАЙЛ.xml</source>
        <extracomment>The value of --output in --moodle --help.</extracomment>
        <translation>FILE.xml</translation>
    </message>
    <message>
        <source>Использование: ohmlab --moodle [--forms СПИСОК] [--problems 1–30] [--variants 1–40] [--first N] --output ФАЙЛ.xml</source>
        <translation>Usage: ohmlab --moodle [--forms LIST] [--problems 1–30] [--variants 1–40] [--first N] --output FILE.xml</translation>
    </message>
    <message>
        <source>--moodle без --output: укажите файл, например --output quiz.xml.</source>
        <translation>--moodle without --output: name a file, for example --output quiz.xml.</translation>
    </message>
    <message>
        <source>--output %1: вопросы для Moodle пишутся в файл .xml.</source>
        <extracomment>%1 the file given</extracomment>
        <translation>--output %1: questions for Moodle go to an .xml file.</translation>
    </message>
    <message>
        <source>«Проверь себя»: задача по схеме формы ФОРМА (%1, %2, %3); без ФОРМЫ — случайная схема</source>
        <extracomment>One line of --help. %1, %2, %3 the families&apos; forms (&quot;3–6&quot;, &quot;8–15&quot;, &quot;17–20&quot;)</extracomment>
        <translation>“Check yourself”: a problem on the circuit of form FORM (%1, %2, %3); without FORM a random circuit</translation>
    </message>
    <message>
        <source>%1: «%2» — не форма со схемой: ФОРМА — одно из чисел %3, %4, %5.</source>
        <extracomment>%1 the program, %2 what was given; %3, %4, %5 the families&apos; forms (&quot;3–6&quot;, &quot;8–15&quot;, &quot;17–20&quot;)</extracomment>
        <translation>%1: “%2” is not a form with a circuit: FORM is one of %3, %4, %5.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 a family of circuits as the menus name it (kNoResistors …), %2 its forms (&quot;3–6&quot;)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>«%1» — не форма и не диапазон форм: есть формы %2, %3 и %4, например 3,8-15,17</source>
        <extracomment>%1 the offending part of the list; %2, %3, %4 the families&apos; forms (&quot;3–6&quot;, &quot;8–15&quot;, &quot;17–20&quot;)</extracomment>
        <translation>“%1” is no form and no range of forms: there are forms %2, %3 and %4, for example 3,8-15,17</translation>
    </message>
    <message>
        <source>%1: страница %2 из %3</source>
        <extracomment>A line on the terminal while a worksheet is written: %1 the file, %2 pages done, %3 pages in all</extracomment>
        <translation>%1: page %2 of %3</translation>
    </message>
    <message>
        <source>Запуск: %1 [--lang ru|en] [--practice [ФОРМА] [--variant N]]
       %1 --worksheet …  задания для класса в PDF или на принтер (%1 --worksheet --help)
       %1 --moodle …  те же задачи — вопросы для теста Moodle (%1 --moodle --help)</source>
        <extracomment>%1 the program&apos;s name</extracomment>
        <translation>Usage: %1 [--lang ru|en] [--practice [FORM] [--variant N]]
       %1 --worksheet …  worksheets for a class, as a PDF or on the printer (%1 --worksheet --help)
       %1 --moodle …  the same problems as questions for a Moodle quiz (%1 --moodle --help)</translation>
    </message>
    <message>
        <source>м</source>
        <extracomment>The milli prefix, before В or А in a practice answer (&quot;2,1 мА&quot;); the micro and kilo prefixes are those of the lists above.</extracomment>
        <translation>m</translation>
    </message>
    <message>
        <source>φ1 и φ2 — потенциалы точек а и в на схеме.</source>
        <extracomment>Under kPracticeFind: the points as the circuit&apos;s picture names them</extracomment>
        <translation>φ1 and φ2 are the potentials of the points a and b in the circuit.</translation>
    </message>
    <message>
        <source>В промежуточных шагах (φ1 − φ2 на пути к I) держите четыре-пять значащих цифр, округляйте только ответ. Ответ можно записать с единицей: «−34%14 В», «2%11 мА».</source>
        <extracomment>After the shared rule: %1 the decimal separator</extracomment>
        <translation>Keep four or five significant digits in intermediate steps (φ1 − φ2 on the way to I) and round only the answer. An answer may carry its unit: “−34%14 V”, “2%11 mA”.</translation>
    </message>
    <message>
        <source>%1: неверно, но найден верным способом из вашего φ1 − φ2 (%2): исправьте φ1 − φ2, и I тоже будет верным.</source>
        <extracomment>%1 the answer&apos;s name (I), %2 the equation it follows by (kByUpperBranch …)</extracomment>
        <translation>%1: wrong, but found by the right method from your φ1 − φ2 (%2): correct φ1 − φ2, and I will be right too.</translation>
    </message>
    <message>
        <source>по уравнению верхней ветви %1</source>
        <extracomment>%1 the branch&apos;s equation in letters: &quot;I·(r01 + r1) = (φ1 − φ2) + E1&quot;</extracomment>
        <translation>by the upper branch’s equation, %1</translation>
    </message>
    <message>
        <source>по уравнению нижней ветви %1</source>
        <extracomment>%1 the branch&apos;s equation in letters: &quot;−I·(r02 + r2) = (φ1 − φ2) − E2&quot;</extracomment>
        <translation>by the lower branch’s equation, %1</translation>
    </message>
    <message>
        <source>Похоже, φ1 − φ2 округлено слишком рано: из вашего φ1 − φ2 = %1 ток найден верно (%2), но для I этих цифр мало. В промежуточных шагах держите четыре-пять значащих цифр, округляйте только ответ. Шаг: формула для I.</source>
        <extracomment>%1 the student&apos;s φ1 − φ2 with its unit, %2 the equation I follows by (kByUpperBranch …)</extracomment>
        <translation>It looks as if φ1 − φ2 was rounded too early: I follows correctly from your φ1 − φ2 = %1 (%2), but those digits are not enough for I. Keep four or five significant digits in intermediate steps and round only the answer. Step: the formula for I.</translation>
    </message>
    <message>
        <source>Проверь себя — схема %1, вариант %2</source>
        <extracomment>The practice window&apos;s title: %1 the circuit (its form&apos;s number), %2 the variant</extracomment>
        <translation>Test yourself — circuit %1, variant %2</translation>
    </message>
    <message>
        <source>Уравнения двух ветвей (обобщённый закон Ома):</source>
        <translation>The equations of the two branches (generalized Ohm’s law):</translation>
    </message>
    <message>
        <source>Синяя стрелка под стрелкой I — истинное направление тока.</source>
        <translation>The blue arrow under the arrow I is the true direction of the current.</translation>
    </message>
    <message>
        <source>Синяя стрелка: истинное направление тока, от %1 к %2, %3</source>
        <extracomment>%1, %2 the nodes, %3 &quot;|I| = 2,5 А&quot;</extracomment>
        <translation>Blue arrow: the true direction of the current, from %1 to %2, %3</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ход работы</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Готовится предпросмотр…</source>
        <translation>Preparing the preview…</translation>
    </message>
    <message>
        <source>Предпросмотр отменён</source>
        <translation>Preview cancelled</translation>
    </message>
    <message>
        <source>Сохраняется «%1»…</source>
        <extracomment>%1 the file, while it is written</extracomment>
        <translation>Saving “%1”…</translation>
    </message>
    <message>
        <source>Сохранение отменено: «%1» не записан</source>
        <extracomment>%1 the file</extracomment>
        <translation>Saving cancelled: “%1” was not written</translation>
    </message>
    <message>
        <source>%1 = ______ В   %2 = ______ А   Совпадает: да / нет</source>
        <extracomment>Under each problem, for the student&apos;s answers: %1 φ1 − φ2 and %2 I, set as in the formulas; the blanks are written in; «да / нет» answers whether the arrow shows the true direction</extracomment>
        <translation>%1 = ______ V   %2 = ______ A   Matches: yes / no</translation>
    </message>
    <message>
        <source>Схема %1</source>
        <extracomment>A circuit&apos;s tick in the worksheet dialog, for a screen reader: %1 its form&apos;s number</extracomment>
        <translation>Circuit %1</translation>
    </message>
    <message>
        <source>Схемы на рисунках</source>
        <translation>Circuits on their pictures</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <extracomment>%1 the files saved: each as kSheetSavedFile, after one another with &quot;; &quot;</extracomment>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>%1 (%2 стр.)</source>
        <extracomment>%1 the file, %2 its pages</extracomment>
        <translation>%1 (%2 pages)</translation>
    </message>
</context>
</TS>
