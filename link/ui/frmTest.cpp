#include "frmTest.h"

#include "FinestraFissa.h"
#include "Puntatore.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

namespace comunicazione {

namespace {

// An output button's caption names what its next click does. The test for switching on is
// case-sensitive, so that "Disattiva Uscita " does not pass for it.
const QString kAttiva = QStringLiteral("Attiva Uscita ");
const QString kDisattiva = QStringLiteral("Disattiva Uscita ");
const QString kOffreAttivazione = QStringLiteral("Attiva Uscita");

QString nomeElemento(const char* controllo, int Index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(controllo)).arg(Index);
}

// A frame's caption is bold, its contents are not.
QGroupBox* cornice(const QString& nome, const QString& titolo, QWidget* genitore) {
    auto* c = new QGroupBox(titolo, genitore);
    c->setObjectName(nome);
    QFont grassetto = c->font();
    grassetto.setBold(true);
    c->setFont(grassetto);
    return c;
}

QFont carattereNormale(const QWidget* w) {
    QFont f = w->font();
    f.setBold(false);
    return f;
}

// The inputs' container is disabled so that the user cannot tick a box, yet the frame's caption
// and a box the unit has reported must look enabled: the installer tells reported inputs from
// unknown ones by it. Every colour is set, so that a box does not take over its frame's.
QPalette paletta(const QPalette& base, bool comeAbilitato) {
    QPalette p;
    for (const auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const auto origine =
            gruppo == QPalette::Disabled && comeAbilitato ? QPalette::Active : gruppo;
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto ruolo = static_cast<QPalette::ColorRole>(r);
            if (ruolo == QPalette::NoRole)
                continue;
            p.setColor(gruppo, ruolo, base.color(origine, ruolo));
        }
    }
    return p;
}

// An input's box. Its container keeps it out of the user's reach, and a box that is enabled
// itself (one the unit has reported) is drawn as enabled: the palette alone does not do it
// where the system's theme draws the box (Windows greys a disabled tick whatever the palette).
class CasellaIngresso : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter pittore(this);
        QStyleOptionButton opzioni;
        initStyleOption(&opzioni);
        if (!testAttribute(Qt::WA_ForceDisabled))
            opzioni.state |= QStyle::State_Enabled;
        pittore.drawControl(QStyle::CE_CheckBox, opzioni);
    }
};

} // namespace

frmTest::frmTest(Linea& linea, editor::Domande& domande, QWidget* parent)
    : QDialog(parent, finestre::flagsFinestraFissa()), test_(linea, domande) {
    setObjectName(QStringLiteral("frmTest"));
    setWindowTitle(QStringLiteral("Test ingressi / uscite"));

    cmdOk_ = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    connect(cmdOk_, &QPushButton::clicked, this, &QWidget::close);

    // Shown only while the port does not work, so that the installer can plug the cable back
    // in and go on without closing the window.
    lblStato_ = new QLabel(QStringLiteral("Periferica scollegata: i comandi partiranno quando "
                                          "la porta sarà di nuovo aperta."),
                           this);
    lblStato_->setObjectName(QStringLiteral("lblStato"));
    lblStato_->setWordWrap(true);
    lblStato_->hide();
    cmdRiprova_ = new QPushButton(QStringLiteral("&Riprova"), this);
    cmdRiprova_->setObjectName(QStringLiteral("cmdRiprova"));
    cmdRiprova_->hide();
    connect(cmdRiprova_, &QPushButton::clicked, this, [this] { test_.riprova(); });

    auto* griglia = new QGridLayout(this);
    griglia->addWidget(colonnaIngressi(), 0, 0);
    griglia->addWidget(colonnaUscite(), 0, 1);
    griglia->addWidget(lblStato_, 1, 0, 1, 2);
    griglia->addWidget(cmdRiprova_, 2, 0, Qt::AlignLeft);
    griglia->addWidget(cmdOk_, 2, 1, Qt::AlignRight);
    griglia->setSizeConstraint(QLayout::SetFixedSize);

    connect(&test_, &TestIngressiUscite::ingressoCambiato, this, &frmTest::mostraIngresso);
    connect(&test_, &TestIngressiUscite::collegamentoCambiato, this, &frmTest::mostraCollegamento);
    finestre::frecciaMentreVisibile(this);
}

QWidget* frmTest::colonnaIngressi() {
    Picture1_ = new QWidget(this);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setEnabled(false);
    auto* Frame1 = cornice(QStringLiteral("Frame1"), QStringLiteral("Ingressi"), Picture1_);
    paletteIngressi_ = Frame1->palette();
    Frame1->setPalette(paletta(paletteIngressi_, true));
    auto* colonna = new QVBoxLayout(Frame1);
    for (int i = 0; i < TestIngressiUscite::kIngressi; ++i) {
        auto* c = new CasellaIngresso(QStringLiteral("Ingresso %1").arg(i + 1), Frame1);
        c->setObjectName(nomeElemento("chkIngresso", i));
        c->setFont(carattereNormale(Frame1));
        c->setPalette(paletta(paletteIngressi_, false));
        c->setEnabled(false);
        colonna->addWidget(c);
        chkIngresso_.append(c);
    }
    colonna->addStretch();
    auto* contenitore = new QVBoxLayout(Picture1_);
    contenitore->setContentsMargins(0, 0, 0, 0);
    contenitore->addWidget(Frame1);
    return Picture1_;
}

QWidget* frmTest::colonnaUscite() {
    auto* Frame2 = cornice(QStringLiteral("Frame2"), QStringLiteral("Uscite"), this);
    auto* colonna = new QVBoxLayout(Frame2);
    for (int i = 0; i < TestIngressiUscite::kUscite; ++i) {
        auto* b = new QPushButton(kAttiva + QString::number(i + 1), Frame2);
        b->setObjectName(nomeElemento("cmdUscita", i));
        b->setFont(carattereNormale(Frame2));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdUscita_Click(i); });
        colonna->addWidget(b);
        cmdUscita_.append(b);
    }
    return Frame2;
}

void frmTest::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!caricato_) {
        caricato_ = true;
        Form_Load();
    }
}

void frmTest::Form_Load() {
    // A port that cannot be opened is reported there; the window stays, marked disconnected.
    if (!test_.avvia() && test_.attivo())
        mostraCollegamento(false);
}

void frmTest::reject() {
    close();
}

// Not QDialog's, which would turn the close into a rejection and back.
void frmTest::closeEvent(QCloseEvent* evento) {
    test_.termina();
    evento->accept();
}

void frmTest::cmdUscita_Click(int Index) {
    QPushButton* b = cmdUscita_[Index];
    const bool accendi = b->text().contains(kOffreAttivazione, Qt::CaseSensitive);
    b->setText((accendi ? kDisattiva : kAttiva) + QString::number(Index + 1));
    test_.comandaUscita(Index, accendi);
    cmdOk_->setFocus();
}

void frmTest::mostraIngresso(int Index) {
    QCheckBox* c = chkIngresso_[Index];
    if (test_.ingressoAbilitato(Index) && !c->isEnabledTo(Picture1_)) {
        c->setEnabled(true); // still out of reach inside Picture1
        c->setPalette(paletta(paletteIngressi_, true));
    }
    c->setChecked(test_.ingressoSpuntato(Index));
}

void frmTest::mostraCollegamento(bool collegata) {
    lblStato_->setVisible(!collegata);
    cmdRiprova_->setVisible(!collegata);
}

} // namespace comunicazione
