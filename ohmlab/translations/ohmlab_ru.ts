<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>ohmlab</name>
    <message>
        <source>Обобщеный закон Ома </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обобщеный закон Ома</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обобщеный Закон Ома</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обощеный закон Ома</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обощеный Закон Ома</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите тип схемы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>без резисторов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с одним резистором</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с двумя резисторами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите тип соединения и направления тока</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>последовательное соединение </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>параллельное соединение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Решить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбранное направление тока соответствует истинному</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбранное направление тока не соответствует истинному</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Решения пока нет: введите данные и нажмите «Решить».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЭДС первого источника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>внутреннее сопротивление первого источника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЭДС второго источника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>внутреннее сопротивление второго источника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сопротивление внешнего резистора в верхней ветви</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сопротивление внешнего резистора в нижней ветви</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>единица %1</source>
        <extracomment>%1 the quantity: &quot;единица E1&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I на схеме</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E1, r01 на схеме: %1</source>
        <extracomment>%1 the source&apos;s label as the circuit shows it (&quot;10B, 1Ом&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E1, r01 на схеме: не заданы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E2, r02 на схеме: %1</source>
        <extracomment>%1 the source&apos;s label as the circuit shows it (&quot;5B, 1Ом&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E2, r02 на схеме: не заданы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1B, %2Ом</source>
        <extracomment>%1, %2 the EMF and the resistance as typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мкВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мкОм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кОм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (единица «%1» не из списка: значение взято без пересчёта)</source>
        <extracomment>%1 the typed unit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 (в поле результата не выведено)</source>
        <extracomment>%1 the unit (В or А)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На форме I = 0A, но ток не равен нулю: I = %1 А, по модулю меньше показанной точности (0%2000005 А); знак плюс.</source>
        <extracomment>%1 the current, %2 the decimal separator, then the sign</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На форме I = 0A, но ток не равен нулю: I = %1 А, по модулю меньше показанной точности (0%2000005 А); знак минус.</source>
        <extracomment>%1 the current, %2 the decimal separator, then the sign</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вывод: Выбранное направление тока соответствует истинному (I &gt; 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вывод: Выбранное направление тока не соответствует истинному (I &lt; 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вывод: I = 0, ток не течёт; направление не определено, сообщения о направлении нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток течёт от %1 к %2, как показывает стрелка I на схеме.</source>
        <extracomment>%1, %2: the nodes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ток течёт от %1 к %2, против стрелки I на схеме.</source>
        <extracomment>%1, %2: the nodes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>а</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Решение остановлено: %1.</source>
        <extracomment>%1 the step</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пересчёт единиц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вычисление φ1 − φ2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вычисление I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>запись I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>запись φ1 − φ2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 %3: по модулю слишком велико для округления до пяти знаков после запятой (предел около 9%42234E13).</source>
        <extracomment>%1 the quantity, %2 its value, %3 its unit, %4 the decimal separator</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В поле %1 записано «%2»: десятичный разделитель здесь «%3», а не «%4».</source>
        <extracomment>%1 the box, %2 its text, %3 the decimal separator, %4 the other one</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В поле %1 записано «%2»: это не число (ожидается число, например 12%35 или 1%35E-3) или оно вне допустимого диапазона.</source>
        <extracomment>%1 the box, %2 its text, %3 the decimal separator</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>наибольшее 32-битное число, около 3%14E38</source>
        <extracomment>%1 the decimal separator</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 %3: после пересчёта в %4 значение по модулю больше, чем %5: переполнение.</source>
        <extracomment>%1 the box, %2 its text, %3 its unit, %4 the base unit, %5 kLargestFloat</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверь себя: случайная схема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти: φ1 − φ2, I. Совпадает ли направление тока, выбранное на схеме, с истинным?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Совпадает:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ: φ1 − φ2, в вольтах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ: I, в амперах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Направление тока на схеме совпадает с истинным: да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Направление тока на схеме совпадает с истинным: нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>направление совпадает</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Направление: верно.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Направление: неверно. Выбранное направление совпадает с истинным, когда I &gt; 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Направление: не выбрано.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Похоже, найдено φ2 − φ1 вместо φ1 − φ2: знак перепутан. Шаг: формула для φ1 − φ2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Похоже, в формулу для I подставлено φ2 − φ1 вместо φ1 − φ2. Шаг: формула для I.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Похоже, ЭДС %1 взята с неверным знаком (со знаком плюс берётся ЭДС, которую выбранное направление тока проходит от минуса к плюсу). Шаг: уравнения ветвей.</source>
        <extracomment>%1 the EMF (E1 or E2)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Похоже, в формуле для I ЭДС %1 взята с неверным знаком. Шаг: формула для I.</source>
        <extracomment>%1 the EMF (E1 or E2)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Похоже, не учтено внутреннее сопротивление %1. Шаг: уравнения ветвей.</source>
        <extracomment>%1 the internal resistance (r01 or r02)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Похоже, в формуле для I не учтено внутреннее сопротивление %1. Шаг: формула для I.</source>
        <extracomment>%1 the internal resistance (r01 or r02)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Похоже, не учтён резистор %1. Шаг: уравнения ветвей.</source>
        <extracomment>%1 the resistor (r1 or r2)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Похоже, в формуле для I не учтён резистор %1. Шаг: формула для I.</source>
        <extracomment>%1 the resistor (r1 or r2)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Похоже, резистор %1 отнесён к нижней ветви, а он стоит в верхней, вместе с E1. Шаг: уравнения ветвей.</source>
        <extracomment>%1 the resistor (r1 or r2)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Похоже, резистор %1 отнесён к верхней ветви, а он стоит в нижней, вместе с E2. Шаг: уравнения ветвей.</source>
        <extracomment>%1 the resistor (r1 or r2)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Похоже, не учтена приставка: %1 = %2 %3, это %4 %5. Шаг: перевод данных в основные единицы.</source>
        <extracomment>%1 the given, %2 the text typed, %3 its unit, %4 the value in the base unit, %5 the base unit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Похоже, I найден из уравнения другой ветви, но без его знака «−» (в той ветви ток входит в уравнение как −I). Шаг: формула для I.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уравнения двух ветвей (обобщённый закон Ома): %1;  %2</source>
        <extracomment>%1, %2 the two branches&apos; equations</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отсюда: %1</source>
        <extracomment>%1 a formula in letters</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запуск: %1 [--lang ru|en] [--practice [ФОРМА] [--variant N]]
       %1 --worksheet …  задания для класса в PDF или на принтер (%1 --worksheet --help)
       %1 --moodle …  те же задачи — вопросы для теста Moodle (%1 --moodle --help)</source>
        <extracomment>%1 the program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Проверь себя»: задача по схеме формы ФОРМА (%1, %2, %3); без ФОРМЫ — случайная схема</source>
        <extracomment>One line of --help. %1, %2, %3 the families&apos; forms (&quot;3–6&quot;, &quot;8–15&quot;, &quot;17–20&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: «%2» — не форма со схемой: ФОРМА — одно из чисел %3, %4, %5.</source>
        <extracomment>%1 the program, %2 what was given; %3, %4, %5 the families&apos; forms (&quot;3–6&quot;, &quot;8–15&quot;, &quot;17–20&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задания для класса…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задания для класса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фамилия, имя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Класс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задача %1 (код %2)</source>
        <extracomment>%1 the problem&apos;s number in its variant, %2 its practice code &quot;17-3&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Совпадает ли направление тока, показанное на схеме стрелкой %1, с истинным?</source>
        <extracomment>%1 the current&apos;s letter, set as in the formulas</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ к варианту %1</source>
        <extracomment>%1 the variant&apos;s number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схемы:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>все шестнадцать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 a family of circuits as the menus name it (kNoResistors …), %2 its forms (&quot;3–6&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>свой список</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номера форм:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>номера и диапазоны через запятую, например 3,8-15,17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задач в варианте:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариантов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер первого варианта:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>без ключа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>после всех вариантов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отдельным файлом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бумага:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>как в принтере (файл: A4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страница предпросмотра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>из %1</source>
        <extracomment>%1 the number of pages</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предпросмотр страницы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страница %1 из %2: вариантов %3, задач в каждом %4</source>
        <extracomment>%1 the page, %2 the pages, %3 the variants, %4 the problems per variant</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить задания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать «%1»: %2</source>
        <extracomment>%1 the file, %2 why</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» — не форма и не диапазон форм: есть формы %2, %3 и %4, например 3,8-15,17</source>
        <extracomment>%1 the offending part of the list; %2, %3, %4 the families&apos; forms (&quot;3–6&quot;, &quot;8–15&quot;, &quot;17–20&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>задания для класса в PDF или на принтер</source>
        <extracomment>One line of --help for each option.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>номера форм и диапазоны через запятую (3,8-15,17) или all — все (так и без него)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>задач в варианте, 1–30 (без него 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вариантов, 1–40 (без него 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>номер первого варианта, 1–9999 (без него 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ключ после всех вариантов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ключ отдельно: файл ФАЙЛ-key.pdf рядом или отдельное задание печати</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>бумага: printer (как в принтере, только для печати), A4 или Letter; для файла без него A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-файл; без него страницы идут на принтер по умолчанию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СПИСОК</source>
        <extracomment>The value of --forms in --help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ФАЙЛ.pdf</source>
        <extracomment>The value of --output in --help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использование: ohmlab --worksheet [--forms СПИСОК] [--problems 1–30] [--variants 1–40] [--first N] [--key | --separate-key] [--paper printer|A4|Letter] [--output ФАЙЛ.pdf]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <extracomment>%1 the option</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>После «%1» нужно значение.</source>
        <extracomment>%1 the option</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: нужно целое число от %3 до %4.</source>
        <extracomment>%1 the option, %2 its value, %3 the least, %4 the largest</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--paper %1: бумага printer, A4 или Letter.</source>
        <extracomment>%1 the value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--paper printer: для файла (--output) бумага A4 или Letter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--key и --separate-key вместе: ключ либо после вариантов, либо отдельно.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: страница %2 из %3</source>
        <extracomment>A line on the terminal while a worksheet is written: %1 the file, %2 pages done, %3 pages in all</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задания не напечатаны: %1</source>
        <extracomment>%1 the failure, as the error box would say it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задачи ohmlab: схемы %1, с варианта %2</source>
        <extracomment>The question category in Moodle&apos;s question bank. %1 the forms (&quot;3-6,8-15&quot;), %2 the first variant</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задача: схема %1, код %2</source>
        <extracomment>A question&apos;s name in Moodle&apos;s question bank. %1 the form, %2 the problem&apos;s code &quot;17-389&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ: φ1 − φ2 = %1 В</source>
        <extracomment>The answer boxes of a question; %1 stands where the box is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ: I = %1 А</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Направление тока, показанное на схеме стрелкой I, совпадает с истинным: %1</source>
        <extracomment>%1 the choice «да» or «нет»</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число засчитывается, если отличается от точного не больше чем на 0,5 % (три значащие цифры).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: неверно: отличается от верного ответа больше чем на 0,5 %, и ни одна из типичных ошибок этого не объясняет. Сверьте свои шаги с решением.</source>
        <extracomment>A wrong number that no typical mistake explains. %1 the answer&apos;s name (φ1 − φ2, I)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Решение по шагам</source>
        <extracomment>After the attempt, above the hints&apos; steps.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить для Moodle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить вопросы для Moodle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вопросы Moodle XML (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>те же задачи — вопросы «Вложенные ответы» для банка вопросов Moodle</source>
        <extracomment>One line of --help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML-файл для импорта в банк вопросов Moodle (обязателен)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ФАЙЛ.xml</source>
        <extracomment>The value of --output in --moodle --help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использование: ohmlab --moodle [--forms СПИСОК] [--problems 1–30] [--variants 1–40] [--first N] --output ФАЙЛ.xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--moodle без --output: укажите файл, например --output quiz.xml.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output %1: вопросы для Moodle пишутся в файл .xml.</source>
        <extracomment>%1 the file given</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема без резисторов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); резисторов и стрелки тока нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема с одним резистором</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); стрелки тока нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема с двумя резисторами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа), правее него резистор r2; стрелки тока нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема: последовательное соединение, без резисторов, ток вправо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа); последовательное соединение источников; стрелка тока I под верхним проводом справа от E1, направлена вправо, от а к в</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема: последовательное соединение, без резисторов, ток влево</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа); последовательное соединение источников; стрелка тока I под верхним проводом справа от E1, направлена влево, от в к а</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема: параллельное соединение, без резисторов, ток вправо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под верхним проводом справа от E1, направлена вправо, от а к в</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема: параллельное соединение, без резисторов, ток влево</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под верхним проводом справа от E1, направлена влево, от в к а</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема: последовательное соединение, резистор r1, ток вправо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа); последовательное соединение источников; стрелка тока I под верхним проводом между E1 и r1, направлена вправо, от а к в</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема: последовательное соединение, резистор r1, ток влево</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа); последовательное соединение источников; стрелка тока I под резистором r1, направлена влево, от в к а</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема: последовательное соединение, резистор r2, ток вправо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа), правее него резистор r2; последовательное соединение источников; стрелка тока I под верхним проводом справа от E1, направлена вправо, от а к в</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема: последовательное соединение, резистор r2, ток влево</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа), правее него резистор r2; последовательное соединение источников; стрелка тока I под верхним проводом справа от E1, направлена влево, от в к а</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема: параллельное соединение, резистор r1, ток вправо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под резистором r1, направлена вправо, от а к в</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема: параллельное соединение, резистор r1, ток влево</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа); параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под резистором r1, направлена влево, от в к а</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема: параллельное соединение, резистор r2, ток вправо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа), правее него резистор r2; параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под верхним проводом справа от E1, направлена вправо, от а к в</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема: параллельное соединение, резистор r2, ток влево</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа); в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа), правее него резистор r2; параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под верхним проводом справа от E1, направлена влево, от в к а</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема: последовательное соединение, резисторы r1 и r2, ток вправо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа), правее него резистор r2; последовательное соединение источников; стрелка тока I под резистором r1, направлена вправо, от а к в</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема: последовательное соединение, резисторы r1 и r2, ток влево</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (плюс слева, минус справа), правее него резистор r2; последовательное соединение источников; стрелка тока I под резистором r1, направлена влево, от в к а</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема: параллельное соединение, резисторы r1 и r2, ток вправо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа), правее него резистор r2; параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под резистором r1, направлена вправо, от а к в</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема: параллельное соединение, резисторы r1 и r2, ток влево</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замкнутый контур: узел а слева, узел в справа; в верхней ветви источник E1 с внутренним сопротивлением r01 (минус слева, плюс справа), правее него резистор r1; в нижней ветви источник E2 с внутренним сопротивлением r02 (минус слева, плюс справа), правее него резистор r2; параллельное соединение источников (плюсы обоих обращены к узлу в); стрелка тока I под резистором r1, направлена влево, от в к а</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти: φ1 − φ2, I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Искомые величины: разность потенциалов φ1 − φ2 между узлами а и в и ток I.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЭДС первого источника E1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внутреннее сопротивление первого источника r01.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЭДС второго источника E2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внутреннее сопротивление второго источника r02.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сопротивление резистора r1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сопротивление резистора r2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Решение: вывод φ1 − φ2 и I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система уравнений: I·r01 = (φ1 − φ2) + E1; −I·r02 = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / r01; −I = ((φ1 − φ2) − E2) / r02. 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) − E2) / r02. Приводим к общему знаменателю r01·r02 с дополнительными множителями r02 и r01: 0 = (r02·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) − E2]) / (r01·r02). r01·r02 ≠ 0 (отбрасываем). r02(φ1 − φ2) + r02·E1 + r01(φ1 − φ2) − r01·E2 = 0. (r01 + r02)(φ1 − φ2) = r01·E2 − r02·E1. (φ1 − φ2) = (r01·E2 − r02·E1) / (r01 + r02). I = ((φ1 − φ2) + E1) / r01.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система уравнений: −I·r01 = (φ1 − φ2) + E1; I·r02 = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / r01; I = ((φ1 − φ2) − E2) / r02. 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) − E2) / r02. Приводим к общему знаменателю r01·r02 с дополнительными множителями r02 и r01: 0 = (r02·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) − E2]) / (r01·r02). r01·r02 ≠ 0 (отбрасываем). r02(φ1 − φ2) + r02·E1 + r01(φ1 − φ2) − r01·E2 = 0. (r01 + r02)(φ1 − φ2) = r01·E2 − r02·E1. (φ1 − φ2) = (r01·E2 − r02·E1) / (r01 + r02). I = ((φ1 − φ2) − E2) / r02.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система уравнений: I·r01 = (φ1 − φ2) + E1; −I·r02 = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / r01; −I = ((φ1 − φ2) + E2) / r02. 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) + E2) / r02. Приводим к общему знаменателю r01·r02 с дополнительными множителями r02 и r01: 0 = (r02·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) + E2]) / (r01·r02). r01·r02 ≠ 0 (отбрасываем). r02(φ1 − φ2) + r02·E1 + r01(φ1 − φ2) + r01·E2 = 0. (r01 + r02)(φ1 − φ2) = −r01·E2 − r02·E1. (φ1 − φ2) = (−r01·E2 − r02·E1) / (r01 + r02). I = ((φ1 − φ2) + E1) / r01.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система уравнений: −I·r01 = (φ1 − φ2) + E1; I·r02 = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / r01; I = ((φ1 − φ2) + E2) / r02. 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) + E2) / r02. Приводим к общему знаменателю r01·r02 с дополнительными множителями r02 и r01: 0 = (r02·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) + E2]) / (r01·r02). r01·r02 ≠ 0 (отбрасываем). r02(φ1 − φ2) + r02·E1 + r01(φ1 − φ2) + r01·E2 = 0. (r01 + r02)(φ1 − φ2) = −r01·E2 − r02·E1. (φ1 − φ2) = (−r01·E2 − r02·E1) / (r01 + r02). I = ((φ1 − φ2) + E2) / r02.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система уравнений: I·(r01 + r1) = (φ1 − φ2) + E1; −I·r02 = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / (r01 + r1); −I = ((φ1 − φ2) − E2) / r02. 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) − E2) / r02. Приводим к общему знаменателю (r01 + r1)·r02 с дополнительными множителями r02 и (r01 + r1): 0 = (r02·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) − E2]) / ((r01 + r1)·r02). (r01 + r1)·r02 ≠ 0 (отбрасываем). r02·(φ1 − φ2) + r02·E1 + (r01 + r1)·(φ1 − φ2) − (r01 + r1)·E2 = 0. (r01 + r02 + r1)·(φ1 − φ2) = (r01 + r1)·E2 − r02·E1. (φ1 − φ2) = ((r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1). I = ((φ1 − φ2) + E1) / (r01 + r1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система уравнений: −I·(r01 + r1) = (φ1 − φ2) + E1; I·r02 = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / (r01 + r1); I = ((φ1 − φ2) − E2) / r02. 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) − E2) / r02. Приводим к общему знаменателю (r01 + r1)·r02 с дополнительными множителями r02 и (r01 + r1): 0 = (r02·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) − E2]) / ((r01 + r1)·r02). (r01 + r1)·r02 ≠ 0 (отбрасываем). r02·(φ1 − φ2) + r02·E1 + (r01 + r1)·(φ1 − φ2) − (r01 + r1)·E2 = 0. (r01 + r02 + r1)·(φ1 − φ2) = (r01 + r1)·E2 − r02·E1. (φ1 − φ2) = ((r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1). I = ((φ1 − φ2) − E2) / r02.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система уравнений: I·r01 = (φ1 − φ2) + E1; −I·(r02 + r2) = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / r01; −I = ((φ1 − φ2) − E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) − E2) / (r02 + r2). Приводим к общему знаменателю r01·(r02 + r2) с дополнительными множителями (r02 + r2) и r01: 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) − E2]) / (r01·(r02 + r2)). (r02 + r2)·r01 ≠ 0 (отбрасываем). (r02 + r2)·(φ1 − φ2) + (r02 + r2)·E1 + r01·(φ1 − φ2) − r01·E2 = 0. (r01 + r02 + r2)·(φ1 − φ2) = r01·E2 − (r02 + r2)·E1. (φ1 − φ2) = (r01·E2 − (r02 + r2)·E1) / (r01 + r02 + r2). I = ((φ1 − φ2) + E1) / r01.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система уравнений: −I·r01 = (φ1 − φ2) + E1; I·(r02 + r2) = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / r01; I = ((φ1 − φ2) − E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) − E2) / (r02 + r2). Приводим к общему знаменателю r01·(r02 + r2) с дополнительными множителями (r02 + r2) и r01: 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) − E2]) / (r01·(r02 + r2)). (r02 + r2)·r01 ≠ 0 (отбрасываем). (r02 + r2)·(φ1 − φ2) + (r02 + r2)·E1 + r01·(φ1 − φ2) − r01·E2 = 0. (r01 + r02 + r2)·(φ1 − φ2) = r01·E2 − (r02 + r2)·E1. (φ1 − φ2) = (r01·E2 − (r02 + r2)·E1) / (r01 + r02 + r2). I = ((φ1 − φ2) − E2) / (r02 + r2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система уравнений: I·(r01 + r1) = (φ1 − φ2) + E1; −I·r02 = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / (r01 + r1); −I = ((φ1 − φ2) + E2) / r02. 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) + E2) / r02. Приводим к общему знаменателю (r01 + r1)·r02 с дополнительными множителями r02 и (r01 + r1): 0 = (r02·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) + E2]) / ((r01 + r1)·r02). (r01 + r1)·r02 ≠ 0 (отбрасываем). r02·(φ1 − φ2) + r02·E1 + (r01 + r1)·(φ1 − φ2) + (r01 + r1)·E2 = 0. (r01 + r02 + r1)·(φ1 − φ2) = −(r01 + r1)·E2 − r02·E1. (φ1 − φ2) = (−(r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1). I = ((φ1 − φ2) + E1) / (r01 + r1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система уравнений: −I·(r01 + r1) = (φ1 − φ2) + E1; I·r02 = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / (r01 + r1); I = ((φ1 − φ2) + E2) / r02. 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) + E2) / r02. Приводим к общему знаменателю (r01 + r1)·r02 с дополнительными множителями r02 и (r01 + r1): 0 = (r02·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) + E2]) / ((r01 + r1)·r02). (r01 + r1)·r02 ≠ 0 (отбрасываем). r02·(φ1 − φ2) + r02·E1 + (r01 + r1)·(φ1 − φ2) + (r01 + r1)·E2 = 0. (r01 + r02 + r1)·(φ1 − φ2) = −(r01 + r1)·E2 − r02·E1. (φ1 − φ2) = (−(r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1). I = ((φ1 − φ2) + E2) / r02.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система уравнений: I·r01 = (φ1 − φ2) + E1; −I·(r02 + r2) = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / r01; −I = ((φ1 − φ2) + E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) + E2) / (r02 + r2). Приводим к общему знаменателю (r02 + r2)·r01 с дополнительными множителями (r02 + r2) и r01: 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) + E2]) / ((r02 + r2)·r01). (r02 + r2)·r01 ≠ 0 (отбрасываем). (r02 + r2)·(φ1 − φ2) + (r02 + r2)·E1 + r01·(φ1 − φ2) + r01·E2 = 0. (r01 + r02 + r2)·(φ1 − φ2) = −r01·E2 − (r02 + r2)·E1. (φ1 − φ2) = (−r01·E2 − (r02 + r2)·E1) / (r01 + r02 + r2). I = ((φ1 − φ2) + E1) / r01.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система уравнений: −I·r01 = (φ1 − φ2) + E1; I·(r02 + r2) = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / r01; I = ((φ1 − φ2) + E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / r01 + ((φ1 − φ2) + E2) / (r02 + r2). Приводим к общему знаменателю (r02 + r2)·r01 с дополнительными множителями (r02 + r2) и r01: 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + r01·[(φ1 − φ2) + E2]) / ((r02 + r2)·r01). (r02 + r2)·r01 ≠ 0 (отбрасываем). (r02 + r2)·(φ1 − φ2) + (r02 + r2)·E1 + r01·(φ1 − φ2) + r01·E2 = 0. (r01 + r02 + r2)·(φ1 − φ2) = −r01·E2 − (r02 + r2)·E1. (φ1 − φ2) = (−r01·E2 − (r02 + r2)·E1) / (r01 + r02 + r2). I = ((φ1 − φ2) + E2) / (r02 + r2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система уравнений: I·(r01 + r1) = (φ1 − φ2) + E1; −I·(r02 + r2) = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / (r01 + r1); −I = ((φ1 − φ2) − E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) − E2) / (r02 + r2). Приводим к общему знаменателю (r01 + r1)(r02 + r2) с дополнительными множителями (r02 + r2) и (r01 + r1): 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) − E2]) / ((r01 + r1)(r02 + r2)). (r02 + r2)(r01 + r1) ≠ 0 (отбрасываем). (r02 + r2)(φ1 − φ2) + (r02 + r2)E1 + (r01 + r1)(φ1 − φ2) − (r01 + r1)E2 = 0. (r01 + r02 + r1 + r2)(φ1 − φ2) = (r01 + r1)E2 − (r02 + r2)E1. (φ1 − φ2) = ((r01 + r1)E2 − (r02 + r2)E1) / (r01 + r02 + r1 + r2). I = ((φ1 − φ2) + E1) / (r01 + r1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система уравнений: −I·(r01 + r1) = (φ1 − φ2) + E1; I·(r02 + r2) = (φ1 − φ2) − E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / (r01 + r1); I = ((φ1 − φ2) − E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) − E2) / (r02 + r2). Приводим к общему знаменателю (r01 + r1)(r02 + r2) с дополнительными множителями (r02 + r2) и (r01 + r1): 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) − E2]) / ((r01 + r1)(r02 + r2)). (r02 + r2)(r01 + r1) ≠ 0 (отбрасываем). (r02 + r2)(φ1 − φ2) + (r02 + r2)E1 + (r01 + r1)(φ1 − φ2) − (r01 + r1)E2 = 0. (r01 + r02 + r1 + r2)(φ1 − φ2) = (r01 + r1)E2 − (r02 + r2)E1. (φ1 − φ2) = ((r01 + r1)E2 − (r02 + r2)E1) / (r01 + r02 + r1 + r2). I = ((φ1 − φ2) − E2) / (r02 + r2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система уравнений: I·(r01 + r1) = (φ1 − φ2) + E1; −I·(r02 + r2) = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: I = ((φ1 − φ2) + E1) / (r01 + r1); −I = ((φ1 − φ2) + E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) + E2) / (r02 + r2). Приводим к общему знаменателю (r01 + r1)(r02 + r2) с дополнительными множителями (r02 + r2) и (r01 + r1): 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) + E2]) / ((r01 + r1)(r02 + r2)). (r02 + r2)(r01 + r1) ≠ 0 (отбрасываем). (r02 + r2)(φ1 − φ2) + (r02 + r2)E1 + (r01 + r1)(φ1 − φ2) + (r01 + r1)E2 = 0. (r01 + r02 + r1 + r2)(φ1 − φ2) = −(r01 + r1)E2 − (r02 + r2)E1. (φ1 − φ2) = (−(r01 + r1)E2 − (r02 + r2)E1) / (r01 + r02 + r1 + r2). I = ((φ1 − φ2) + E1) / (r01 + r1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система уравнений: −I·(r01 + r1) = (φ1 − φ2) + E1; I·(r02 + r2) = (φ1 − φ2) + E2. Выражаем ток и складываем уравнения: −I = ((φ1 − φ2) + E1) / (r01 + r1); I = ((φ1 − φ2) + E2) / (r02 + r2). 0 = ((φ1 − φ2) + E1) / (r01 + r1) + ((φ1 − φ2) + E2) / (r02 + r2). Приводим к общему знаменателю (r01 + r1)(r02 + r2) с дополнительными множителями (r02 + r2) и (r01 + r1): 0 = ((r02 + r2)·[(φ1 − φ2) + E1] + (r01 + r1)·[(φ1 − φ2) + E2]) / ((r01 + r1)(r02 + r2)). (r02 + r2)(r01 + r1) ≠ 0 (отбрасываем). (r02 + r2)(φ1 − φ2) + (r02 + r2)E1 + (r01 + r1)(φ1 − φ2) + (r01 + r1)E2 = 0. (r01 + r02 + r1 + r2)(φ1 − φ2) = −(r01 + r1)E2 − (r02 + r2)E1. (φ1 − φ2) = (−(r01 + r1)E2 − (r02 + r2)E1) / (r01 + r02 + r1 + r2). I = ((φ1 − φ2) + E2) / (r02 + r2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>м</source>
        <extracomment>The milli prefix, before В or А in a practice answer (&quot;2,1 мА&quot;); the micro and kilo prefixes are those of the lists above.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>φ1 и φ2 — потенциалы точек а и в на схеме.</source>
        <extracomment>Under kPracticeFind: the points as the circuit&apos;s picture names them</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В промежуточных шагах (φ1 − φ2 на пути к I) держите четыре-пять значащих цифр, округляйте только ответ. Ответ можно записать с единицей: «−34%14 В», «2%11 мА».</source>
        <extracomment>After the shared rule: %1 the decimal separator</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: неверно, но найден верным способом из вашего φ1 − φ2 (%2): исправьте φ1 − φ2, и I тоже будет верным.</source>
        <extracomment>%1 the answer&apos;s name (I), %2 the equation it follows by (kByUpperBranch …)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по уравнению верхней ветви %1</source>
        <extracomment>%1 the branch&apos;s equation in letters: &quot;I·(r01 + r1) = (φ1 − φ2) + E1&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по уравнению нижней ветви %1</source>
        <extracomment>%1 the branch&apos;s equation in letters: &quot;−I·(r02 + r2) = (φ1 − φ2) − E2&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Похоже, φ1 − φ2 округлено слишком рано: из вашего φ1 − φ2 = %1 ток найден верно (%2), но для I этих цифр мало. В промежуточных шагах держите четыре-пять значащих цифр, округляйте только ответ. Шаг: формула для I.</source>
        <extracomment>%1 the student&apos;s φ1 − φ2 with its unit, %2 the equation I follows by (kByUpperBranch …)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверь себя — схема %1, вариант %2</source>
        <extracomment>The practice window&apos;s title: %1 the circuit (its form&apos;s number), %2 the variant</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синяя стрелка под стрелкой I — истинное направление тока.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синяя стрелка: истинное направление тока, от %1 к %2, %3</source>
        <extracomment>%1, %2 the nodes, %3 &quot;|I| = 2,5 А&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уравнения двух ветвей (обобщённый закон Ома):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = ______ В   %2 = ______ А   Совпадает: да / нет</source>
        <extracomment>Under each problem, for the student&apos;s answers: %1 φ1 − φ2 and %2 I, set as in the formulas; the blanks are written in; «да / нет» answers whether the arrow shows the true direction</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема %1</source>
        <extracomment>A circuit&apos;s tick in the worksheet dialog, for a screen reader: %1 its form&apos;s number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схемы на рисунках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ход работы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Готовится предпросмотр…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предпросмотр отменён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохраняется «%1»…</source>
        <extracomment>%1 the file, while it is written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <extracomment>%1 the files saved: each as kSheetSavedFile, after one another with &quot;; &quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 стр.)</source>
        <extracomment>%1 the file, %2 its pages</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранение отменено: «%1» не записан</source>
        <extracomment>%1 the file</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
