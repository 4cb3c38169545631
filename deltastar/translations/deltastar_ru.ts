<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>deltastar</name>
    <message>
        <source>Form1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R1, сопротивление треугольника между вершинами b и c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R2, сопротивление треугольника между вершинами c и a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R3, сопротивление треугольника между вершинами a и b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: не вычислено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Решения пока нет: введите R1, R2, R3 и нажмите «Рассчитать».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (в поле не выведено: расчёт остановлен)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчёт остановлен: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>чтение данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вычисление %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В поле %1 записано «%2»: это не число (ожидается, например, 12%35 или 1%35E-3) или оно вне допустимого диапазона.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>наибольшее 64-битное число, около 1%18E308</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверь себя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверь себя — вариант %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти: Ra, Rb, Rc — сопротивления эквивалентной звезды.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число засчитывается, если отличается от точного не больше чем на 0%15 % (три значащие цифры). Десятичный разделитель — «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ: %1, в омах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ответа нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: «%2» — не число.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: верно.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: неверно. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: неверно, отличается от верного ответа на %2 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В ответе «%1» стоит «%2» вместо «%3»: ответ прочитан, но десятичный разделитель здесь «%3».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Похоже, в числителе не та пара: %2 вместо %3 (перемножаются две стороны треугольника, сходящиеся в вершине %4). Шаг: формула для %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Похоже, произведение %2 не разделено на сумму R1 + R2 + R3. Шаг: формула для %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сопротивление луча звезды равно произведению двух сторон треугольника, сходящихся в его вершине, делённому на сумму всех трёх сторон.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подставим числа: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получаем: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запуск: %1 [--lang ru|en] [--practice [--variant N]]</source>
        <extracomment>%1 the program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Проверь себя»: задача для самопроверки</source>
        <extracomment>One line of --help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Соединение треугольником</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Треугольник сопротивлений: вершина a вверху, b справа внизу, c слева внизу, от каждой вершины отходит короткий вывод; резистор r1 на стороне b–c (напротив вершины a), r2 на стороне c–a (напротив b), r3 на стороне a–b (напротив c)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Соединение звездой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звезда сопротивлений: центральная точка o; резистор ra соединяет её с выводом a вверху, rb — с выводом b справа внизу, rc — с выводом c слева внизу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вывод формул преобразования треугольника в звезду</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Треугольник: Ra,b. Т.к. (R1_R2) ⇒ R1,2 = R1 + R2. Т.к. (R3 ‖ R1,2) ⇒ Ra,b = (R3·R1,2) / (R3 + R1,2). Rb,c: R2_R3 ⇒ R2,3 = R2 + R3. Т.к. R1 ‖ R2,3 ⇒ Rb,c = (R1·R2,3) / (R1 + R2 + R3). Rc,a = (R2·R1,3) / (R1 + R2 + R3). Звезда: Ra,b = Ra + Rb т.к. Ra_Rb. Rb,c = Rb + Rc т.к. Rb_Rc. Rc,a = Rc + Ra т.к. Rc_Ra. Звезда: Ra,b + Rb,c − Rc,a = Ra + Rb + Rb + Rc − Rc − Ra = 2Rb. Треугольник: Ra,b + Rb,c − Rc,a = (R3·R1 + R3·R2 + R1·R2 + R1·R3 − R2·R1 − R2·R3) / (R1 + R2 + R3) = (2R1·R3) / (R1 + R2 + R3). Звезда = треугольник: 2Rb / 2 = ((2R1·R3) / (R1 + R2 + R3)) / 2 ⇒ Rb = (R1·R3) / (R1 + R2 + R3). Ra = (R2·R3) / (R1 + R2 + R3). Rc = (R2·R1) / (R1 + R2 + R3).</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подсказок больше нет: «Решение» покажет решение целиком.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верно: %1 из %2, подсказок: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, решений: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответы: %1</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение в поле %1 (%2) по модулю больше, чем %3: переполнение.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 по модулю больше, чем %2: переполнение.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Знаменатель: %1 = 0: деление на ноль невозможно.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Числитель и знаменатель оба равны нулю (%1 = 0): 0/0 не имеет определённого значения.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщение программы: «%1».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
