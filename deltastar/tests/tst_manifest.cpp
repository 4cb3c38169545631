// The application manifest asks Windows for the common controls version 6.

#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

// Streams the manifest through an XML reader and collects each assemblyIdentity element as a pair:
// the path of the elements around it and a map of its attributes. The comparisons of those pairs
// come after the loop, once the whole document has been read without error. Exactly two are
// accepted, the program's own first and then the one inside the dependency.
class TestManifest : public QObject {
    Q_OBJECT

private slots:
    void identityAndDependency() {
        QFile file(QStringLiteral(MANIFEST_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);

        using Attributes = QMap<QString, QString>;
        QList<std::pair<QString, Attributes>> identities;  // parent element, attributes
        QStringList path;
        bool rootSeen = false;
        while (!xml.atEnd()) {
            xml.readNext();
            // The path holds the names of the elements still open. The reader reports an end for a
            // self-closing element too, so each append below has its matching removal.
            if (xml.isEndElement()) path.removeLast();
            if (!xml.isStartElement()) continue;
            if (!rootSeen) {
                rootSeen = true;
                QCOMPARE(xml.name(), QLatin1String("assembly"));
                QCOMPARE(xml.namespaceUri(), QLatin1String("urn:schemas-microsoft-com:asm.v1"));
                QCOMPARE(xml.attributes().value("manifestVersion"), QLatin1String("1.0"));
            }
            if (xml.name() == QLatin1String("assemblyIdentity")) {
                Attributes attributes;
                for (const QXmlStreamAttribute& a : xml.attributes())
                    attributes.insert(a.name().toString(), a.value().toString());
                // Stored before the element's own name is appended, so the path names the parents
                // only.
                identities.append({path.join('/'), attributes});
            }
            path.append(xml.name().toString());
        }
        // A syntax error also makes atEnd() true, so only this check tells a broken document from
        // a finished one.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(identities.size(), 2);

        // The program's own identity; its name is ours to choose.
        QCOMPARE(identities[0].first, QString("assembly"));
        Attributes own = identities[0].second;
        // Taking the name out leaves a map that must equal the other three attributes exactly; an
        // additional one fails too.
        QVERIFY(!own.take("name").isEmpty());
        QCOMPARE(own,
                 (Attributes{{"type", "win32"}, {"version", "1.0.0.0"}, {"processorArchitecture", "*"}}));

        QCOMPARE(identities[1].first, QString("assembly/dependency/dependentAssembly"));
        QCOMPARE(identities[1].second, (Attributes{{"type", "win32"},
                                                   {"name", "Microsoft.Windows.Common-Controls"},
                                                   {"version", "6.0.0.0"},
                                                   {"processorArchitecture", "*"},
                                                   {"publicKeyToken", "6595b64144ccf1df"},
                                                   {"language", "*"}}));
    }
};

QTEST_APPLESS_MAIN(TestManifest)
#include "tst_manifest.moc"
