// The "Convention" menu's submenus and items, the settings in force checked and named in the titles.
#include "ui/study/ConventionMenu.h"

#include <QActionGroup>

#include <utility>

namespace nuvrek::ui {
namespace {

// A name shown in a menu, whose "&" would be taken for a mnemonic.
QString withoutMnemonics(const std::string& name)
{
    return QString::fromStdString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

ConventionMenu::ConventionMenu(QWidget* parent) : QMenu(parent)
{
    setToolTipsVisible(true);
    setAccessibleName(QStringLiteral("Convention"));

    valuesMenu = addChoice(QStringLiteral("&values"), "valuesMenu");
    addSetting(
        QStringLiteral("&default"), "default", QStringLiteral("The letters' own values, as every report has them"),
        [](const ConventionChoices& c) { return c.values == ValueSystem::standard; },
        [](ConventionChoices& c) { c.values = ValueSystem::standard; });
    addSetting(
        QStringLiteral("&maghribi"), "maghribi",
        QStringLiteral("The western order: sad 60, dad 90, seen 300, sheen 1000, zah 800, ghain 900"),
        [](const ConventionChoices& c) { return c.values == ValueSystem::maghribi; },
        [](ConventionChoices& c) { c.values = ValueSystem::maghribi; });
    addSetting(
        QStringLiteral("&ordinal"), "ordinal", QStringLiteral("The 28 letters numbered 1 to 28 in their value order"),
        [](const ConventionChoices& c) { return c.values == ValueSystem::ordinal; },
        [](ConventionChoices& c) { c.values = ValueSystem::ordinal; });
    // The values file last used, by its name; there once one is.
    addSetting(
        QString(), "valuesFile", QString(), [](const ConventionChoices& c) { return c.values == ValueSystem::table; },
        [this](ConventionChoices& c) {
            if (!lastTable_)
                return;
            c.values = ValueSystem::table;
            c.valueTable = lastTable_->valueTable;
            c.valueTableName = lastTable_->valueTableName;
        });
    valuesFileItem_ = choices_.back().settings.back().item;
    valuesFileItem_->setVisible(false);
    valuesMenu->addSeparator();
    QAction* fromFile = valuesMenu->addAction(QStringLiteral("from a &file..."));
    fromFile->setObjectName(QStringLiteral("fromFile"));
    fromFile->setToolTip(QStringLiteral("A UTF-8 file of letter,value rows; a letter it does not name is worth 0"));
    connect(fromFile, &QAction::triggered, this, [this] {
        if (valuesFromFile)
            valuesFromFile();
    });

    hamzaMenu = addChoice(QStringLiteral("&hamza"), "hamzaMenu");
    addSetting(
        QStringLiteral("&own"), "own", QStringLiteral("Each hamza on a seat is a letter of its own"),
        [](const ConventionChoices& c) { return c.hamza == HamzaRule::own; },
        [](ConventionChoices& c) { c.hamza = HamzaRule::own; });
    addSetting(
        QStringLiteral("&seat"), "seat",
        QStringLiteral("Alef with madda or hamza counts as alef, waw with hamza as waw, yeh with hamza as yeh; "
                       "hamza alone stays"),
        [](const ConventionChoices& c) { return c.hamza == HamzaRule::seat; },
        [](ConventionChoices& c) { c.hamza = HamzaRule::seat; });

    tehMarbutaMenu = addChoice(QStringLiteral("&teh marbuta"), "tehMarbutaMenu");
    addSetting(
        QStringLiteral("&teh"), "teh", QStringLiteral("Its own letter, valued as teh"),
        [](const ConventionChoices& c) { return c.tehMarbuta == TehMarbutaRule::teh; },
        [](ConventionChoices& c) { c.tehMarbuta = TehMarbutaRule::teh; });
    addSetting(
        QStringLiteral("&heh"), "heh", QStringLiteral("Counted and valued as heh"),
        [](const ConventionChoices& c) { return c.tehMarbuta == TehMarbutaRule::heh; },
        [](ConventionChoices& c) { c.tehMarbuta = TehMarbutaRule::heh; });

    alefMaksuraMenu = addChoice(QStringLiteral("alef &maksura"), "alefMaksuraMenu");
    addSetting(
        QStringLiteral("&own"), "own", QStringLiteral("Its own letter, valued as yeh"),
        [](const ConventionChoices& c) { return c.alefMaksura == AlefMaksuraRule::own; },
        [](ConventionChoices& c) { c.alefMaksura = AlefMaksuraRule::own; });
    addSetting(
        QStringLiteral("&yeh"), "yeh", QStringLiteral("Counted as yeh"),
        [](const ConventionChoices& c) { return c.alefMaksura == AlefMaksuraRule::yeh; },
        [](ConventionChoices& c) { c.alefMaksura = AlefMaksuraRule::yeh; });

    shaddaMenu = addChoice(QStringLiteral("&shadda"), "shaddaMenu");
    addSetting(
        QStringLiteral("&mark"), "mark", QStringLiteral("A mark, counted as none"),
        [](const ConventionChoices& c) { return c.shadda == ShaddaRule::mark; },
        [](ConventionChoices& c) { c.shadda = ShaddaRule::mark; });
    addSetting(
        QStringLiteral("&double"), "double",
        QStringLiteral("The letter just before it (vowel marks between allowed) counts twice"),
        [](const ConventionChoices& c) { return c.shadda == ShaddaRule::doubled; },
        [](ConventionChoices& c) { c.shadda = ShaddaRule::doubled; });

    addSection(QStringLiteral("reading a UTF-8 verse file"));
    superscriptAlefMenu = addChoice(QStringLiteral("s&uperscript alef"), "superscriptAlefMenu");
    addSetting(
        QStringLiteral("&drop"), "drop", QStringLiteral("Left out: the code page has no letter for it"),
        [](const ConventionChoices& c) { return c.reading.superscriptAlef == SuperscriptAlefRule::drop; },
        [](ConventionChoices& c) { c.reading.superscriptAlef = SuperscriptAlefRule::drop; });
    addSetting(
        QStringLiteral("&alef"), "alef", QStringLiteral("Read as an alef"),
        [](const ConventionChoices& c) { return c.reading.superscriptAlef == SuperscriptAlefRule::alef; },
        [](ConventionChoices& c) { c.reading.superscriptAlef = SuperscriptAlefRule::alef; });

    lookAlikesMenu = addChoice(QStringLiteral("&look-alikes"), "lookAlikesMenu");
    addSetting(
        QStringLiteral("&keep"), "keep", QStringLiteral("Farsi yeh left out, keheh kept as a letter worth nothing"),
        [](const ConventionChoices& c) { return c.reading.lookAlikes == LookAlikeRule::keep; },
        [](ConventionChoices& c) { c.reading.lookAlikes = LookAlikeRule::keep; });
    addSetting(
        QStringLiteral("&arabic"), "arabic", QStringLiteral("Farsi yeh read as yeh, keheh as kaf"),
        [](const ConventionChoices& c) { return c.reading.lookAlikes == LookAlikeRule::arabic; },
        [](ConventionChoices& c) { c.reading.lookAlikes = LookAlikeRule::arabic; });

    addSeparator();
    allDefaults = addAction(QStringLiteral("every choice at its &default"));
    allDefaults->setObjectName(QStringLiteral("allDefaults"));
    connect(allDefaults, &QAction::triggered, this, [this] { choose([](ConventionChoices& c) { c = {}; }); });
    showChoices({});
}

QMenu* ConventionMenu::addChoice(const QString& title, const char* objectName)
{
    QMenu* menu = addMenu(title);
    menu->setObjectName(QLatin1StringView(objectName));
    menu->setToolTipsVisible(true);
    // Read without its mnemonic or the setting the title adds.
    menu->setAccessibleName(QString(title).remove(QLatin1Char('&')));
    choices_.push_back({menu, title, {}});
    return menu;
}

void ConventionMenu::addSetting(const QString& text, const char* objectName, const QString& toolTip,
                                std::function<bool(const ConventionChoices&)> isSet,
                                std::function<void(ConventionChoices&)> set)
{
    Choice& choice = choices_.back();
    QAction* item = choice.menu->addAction(text);
    item->setObjectName(QLatin1StringView(objectName));
    item->setToolTip(toolTip);
    item->setCheckable(true);
    // One setting of a choice at a time: choosing the one in force again
    // leaves it checked.
    if (choice.settings.empty())
        new QActionGroup(choice.menu);
    choice.menu->findChild<QActionGroup*>()->addAction(item);
    connect(item, &QAction::triggered, this, [this, set] { choose(set); });
    choice.settings.push_back({item, QString(text).remove(QLatin1Char('&')), std::move(isSet), std::move(set)});
}

void ConventionMenu::choose(const std::function<void(ConventionChoices&)>& set)
{
    ConventionChoices asked = shown_;
    set(asked);
    // The items stay as they were until the window shows the choices in force.
    showChoices(shown_);
    if (chosen)
        chosen(std::move(asked));
}

void ConventionMenu::showChoices(const ConventionChoices& choices)
{
    shown_ = choices;
    if (choices.values == ValueSystem::table) {
        lastTable_ = choices;
        valuesFileItem_->setText(withoutMnemonics(choices.valueTableName));
        valuesFileItem_->setVisible(true);
    }
    for (Choice& choice : choices_)
        for (Setting& setting : choice.settings) {
            const bool set = setting.isSet(choices);
            setting.item->setChecked(set);
            if (set)
                choice.menu->setTitle(choice.title + QStringLiteral(": ")
                                      + (setting.item == valuesFileItem_ ? setting.item->text() : setting.name));
        }
}

void ConventionMenu::offerReadingChoices(bool offered)
{
    const QString why = offered ? QString()
                                : QStringLiteral(
                                    "For a verse file read as UTF-8: this one was read as Windows-1256, "
                                    "which holds none of these characters");
    for (QMenu* menu : {superscriptAlefMenu, lookAlikesMenu}) {
        menu->menuAction()->setEnabled(offered);
        menu->menuAction()->setToolTip(why);
    }
}

}  // namespace nuvrek::ui
