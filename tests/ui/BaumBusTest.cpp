// The trees as a screen reader reads them over the accessibility bus (AT-SPI over D-Bus): the
// nodes' roles and states, with the view shown and hidden, and the events that tell a screen
// reader of the change. Runs on a display of its own with a private session bus (BaumBus.sh).
#include "Spielfenster.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>

namespace {

// From the AT-SPI enumerations.
constexpr unsigned RolleBaum = 65;
constexpr int Aufklappbar = 9;
constexpr int Aufgeklappt = 10;
constexpr int Angezeigt = 25;
constexpr int Sichtbar = 30;

struct Objekt {
    QString dienst;
    QString pfad;
};

// A client of the accessibility bus in the game's own thread: each call waits for its answer
// while the event loop runs, so that the game's side can answer it.
class Bus {
public:
    bool Verbinden() {
        const QDBusMessage adresse =
            Rufen(QDBusConnection::sessionBus(),
                  QDBusMessage::createMethodCall(
                      QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                      QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
        if (adresse.type() != QDBusMessage::ReplyMessage) {
            return false;
        }
        verbindung_ = QDBusConnection::connectToBus(adresse.arguments().value(0).toString(),
                                                    QStringLiteral("baumbus"));
        return verbindung_.isConnected();
    }

    QDBusMessage Rufen(const Objekt& o, const QString& methode, const QVariantList& argumente = {},
                       const QString& schnittstelle = QStringLiteral("org.a11y.atspi.Accessible")) {
        QDBusMessage m = QDBusMessage::createMethodCall(o.dienst, o.pfad, schnittstelle, methode);
        m.setArguments(argumente);
        return Rufen(verbindung_, m);
    }

    QList<Objekt> Kinder(const Objekt& o) {
        QList<Objekt> kinder;
        const QDBusMessage antwort = Rufen(o, QStringLiteral("GetChildren"));
        if (antwort.arguments().isEmpty()) {
            return kinder;
        }
        const auto liste = antwort.arguments().constFirst().value<QDBusArgument>();
        liste.beginArray();
        while (!liste.atEnd()) {
            Objekt kind;
            QDBusObjectPath pfad;
            liste.beginStructure();
            liste >> kind.dienst >> pfad;
            liste.endStructure();
            kind.pfad = pfad.path();
            kinder << kind;
        }
        liste.endArray();
        return kinder;
    }

    unsigned Rolle(const Objekt& o) {
        return Rufen(o, QStringLiteral("GetRole")).arguments().value(0).toUInt();
    }

    QString Name(const Objekt& o) {
        const QDBusMessage antwort =
            Rufen(o, QStringLiteral("Get"),
                  {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")},
                  QStringLiteral("org.freedesktop.DBus.Properties"));
        return antwort.arguments().value(0).value<QDBusVariant>().variant().toString();
    }

    QSet<int> Zustand(const Objekt& o) {
        QSet<int> zustand;
        const QDBusMessage antwort = Rufen(o, QStringLiteral("GetState"));
        if (antwort.arguments().isEmpty()) {
            return zustand;
        }
        QList<unsigned> bits;
        antwort.arguments().constFirst().value<QDBusArgument>() >> bits;
        for (int wort = 0; wort < bits.size(); ++wort) {
            for (int bit = 0; bit < 32; ++bit) {
                if ((bits[wort] >> bit & 1U) != 0) {
                    zustand << wort * 32 + bit;
                }
            }
        }
        return zustand;
    }

    QString Rollenname(const Objekt& o) {
        return Rufen(o, QStringLiteral("GetRoleName")).arguments().value(0).toString();
    }

    // Asks the registry to pass the game's state changes on, and hears them.
    bool Mithoeren(QObject* hoerer, const char* slot) {
        const QDBusMessage antwort = Rufen(
            {QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry")},
            QStringLiteral("RegisterEvent"), {QStringLiteral("object:state-changed")},
            QStringLiteral("org.a11y.atspi.Registry"));
        return antwort.type() == QDBusMessage::ReplyMessage &&
               verbindung_.connect(QString(), QString(),
                                   QStringLiteral("org.a11y.atspi.Event.Object"),
                                   QStringLiteral("StateChanged"), hoerer, slot);
    }

    // The first object below o, depth first, with this role and name.
    std::optional<Objekt> Suchen(const Objekt& o, unsigned rolle, const QString& name,
                                 int tiefe = 0) {
        if (Rolle(o) == rolle && Name(o) == name) {
            return o;
        }
        for (const Objekt& kind : tiefe < 12 ? Kinder(o) : QList<Objekt>{}) {
            if (auto gefunden = Suchen(kind, rolle, name, tiefe + 1)) {
                return gefunden;
            }
        }
        return std::nullopt;
    }

private:
    static QDBusMessage Rufen(const QDBusConnection& verbindung, const QDBusMessage& m) {
        QDBusPendingCall antwort = verbindung.asyncCall(m, 5000);
        (void)QTest::qWaitFor([&] { return antwort.isFinished(); }, 6000);
        return antwort.reply();
    }

    QDBusConnection verbindung_{QStringLiteral("keine")};
};

} // namespace

class BaumBusTest : public QObject {
    Q_OBJECT

public slots:
    // "showing" changes, by the object's path: 1 shown, 0 hidden.
    void Gehoert(const QDBusMessage& m) {
        if (m.arguments().value(0).toString() == QLatin1String("showing")) {
            angezeigt_[m.path()] = m.arguments().value(1).toInt();
        }
    }

private slots:
    void knotenAmBus();

private:
    QMap<QString, int> angezeigt_;
};

void BaumBusTest::knotenAmBus() {
    // Each node is a tree item with its level, expanded where it has parts; showing and visible
    // exactly while the view is shown.
    Spielfenster s({}, 1, [](TQuirlanF& f) { f.AufgabenVorgeben({"a + b * c"}); });
    s.HilfeSchliessen();
    Bus bus;
    QVERIFY2(bus.Verbinden(), "no accessibility bus");
    const Objekt registratur{QStringLiteral("org.a11y.atspi.Registry"),
                             QStringLiteral("/org/a11y/atspi/accessible/root")};
    QTRY_VERIFY(!bus.Kinder(registratur).isEmpty());
    const Objekt spiel = bus.Kinder(registratur).constFirst();
    s.Taste(Qt::Key_B);

    const auto baum = bus.Suchen(spiel, RolleBaum, QStringLiteral("Baum"));
    QVERIFY(baum.has_value());
    QVERIFY(bus.Mithoeren(this, SLOT(Gehoert(QDBusMessage))));
    QList<Objekt> knoten;
    const auto pruefen = [&](bool gezeigt) {
        const QList<Objekt> wurzeln = bus.Kinder(*baum);
        QCOMPARE(wurzeln.size(), 1);
        const Objekt summe = wurzeln.constFirst();
        QCOMPARE(bus.Name(summe), QStringLiteral("Summe"));
        const QList<Objekt> teile = bus.Kinder(summe);
        QCOMPARE(teile.size(), 2);
        const Objekt produkt = teile[1];
        const Objekt a = teile[0];
        QCOMPARE(bus.Name(produkt), QStringLiteral("Produkt"));
        knoten = {summe, produkt, a, bus.Kinder(produkt).value(0)};
        for (const auto& [k, innen] : {std::pair{summe, true}, std::pair{produkt, true},
                                       std::pair{a, false}, std::pair{knoten[3], false}}) {
            const Objekt& knoten = k;
            const QSet<int> zustand = bus.Zustand(knoten);
            QCOMPARE(zustand.contains(Angezeigt), gezeigt);
            QCOMPARE(zustand.contains(Sichtbar), gezeigt);
            QCOMPARE(zustand.contains(Aufklappbar), innen);
            QCOMPARE(zustand.contains(Aufgeklappt), innen);
            QCOMPARE(bus.Rollenname(knoten), QStringLiteral("tree item"));
        }
    };
    // A screen reader that keeps what it read learns of each node's change.
    const auto angesagt = [&](int gezeigt) {
        return std::all_of(knoten.begin(), knoten.end(), [&](const Objekt& k) {
            return angezeigt_.value(k.pfad, -1) == gezeigt;
        });
    };
    pruefen(true);
    s.Taste(Qt::Key_B);
    pruefen(false);
    QTRY_VERIFY(angesagt(0));
    s.Taste(Qt::Key_B);
    pruefen(true);
    QTRY_VERIFY(angesagt(1));
}

QTEST_MAIN(BaumBusTest)
#include "BaumBusTest.moc"
