// The "Convention" menu's submenus and items, the settings in force checked and named in the titles.
#include "ui/study/ConventionMenu.h"

#include <QActionGroup>
#include <QCoreApplication>

#include <array>
#include <utility>

namespace nuvrek::ui {
namespace {

// A name shown in a menu, whose "&" would be taken for a mnemonic.
QString withoutMnemonics(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
        .replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// What each setting does, in the order of choiceSettings; shown translated.
constexpr std::array<std::string_view, 3> valuesTips = {
    QT_TRANSLATE_NOOP("ConventionMenu", "The letters' own values, as every report has them"),
    QT_TRANSLATE_NOOP("ConventionMenu", "The western order: sad 60, dad 90, seen 300, sheen 1000, zah 800, ghain 900"),
    QT_TRANSLATE_NOOP("ConventionMenu", "The 28 letters numbered 1 to 28 in their value order")};
constexpr std::array<std::string_view, 2> hamzaTips = {
    QT_TRANSLATE_NOOP("ConventionMenu", "Each hamza on a seat is a letter of its own"),
    QT_TRANSLATE_NOOP(
        "ConventionMenu",
        "Alef with madda or hamza counts as alef, waw with hamza as waw, yeh with hamza as yeh; hamza alone stays")};
constexpr std::array<std::string_view, 2> tehMarbutaTips = {
    QT_TRANSLATE_NOOP("ConventionMenu", "Its own letter, valued as teh"),
    QT_TRANSLATE_NOOP("ConventionMenu", "Counted and valued as heh")};
constexpr std::array<std::string_view, 2> alefMaksuraTips = {
    QT_TRANSLATE_NOOP("ConventionMenu", "Its own letter, valued as yeh"),
    QT_TRANSLATE_NOOP("ConventionMenu", "Counted as yeh")};
constexpr std::array<std::string_view, 2> shaddaTips = {
    QT_TRANSLATE_NOOP("ConventionMenu", "A mark, counted as none"),
    QT_TRANSLATE_NOOP("ConventionMenu", "The letter just before it (vowel marks between allowed) counts twice")};
constexpr std::array<std::string_view, 2> superscriptAlefTips = {
    QT_TRANSLATE_NOOP("ConventionMenu", "Left out: the code page has no letter for it"),
    QT_TRANSLATE_NOOP("ConventionMenu", "Read as an alef")};
constexpr std::array<std::string_view, 2> lookAlikesTips = {
    QT_TRANSLATE_NOOP("ConventionMenu", "Farsi yeh left out, keheh kept as a letter worth nothing"),
    QT_TRANSLATE_NOOP("ConventionMenu", "Farsi yeh read as yeh, keheh as kaf")};

// Whether `choices` have setting `index` of `choice`; a values file is
// none of the value systems, whatever its name.
bool hasSetting(const ConventionChoices& choices, Choice choice, std::size_t index)
{
    if (choice == Choice::values && choices.values == ValueSystem::table)
        return false;
    return settingOf(choices, choice) == choiceSettings(choice)[index];
}

}  // namespace

ConventionMenu::ConventionMenu(QWidget* parent) : QMenu(parent)
{
    setToolTipsVisible(true);
    setAccessibleName(tr("Convention"));

    valuesMenu = addChoice(Choice::values, tr("&values"), "valuesMenu", valuesTips);
    // The values file last used, by its name; there once one is.
    valuesFileItem_ = valuesMenu->addAction(QString());
    valuesFileItem_->setObjectName(QStringLiteral("valuesFile"));
    valuesFileItem_->setCheckable(true);
    valuesFileItem_->setVisible(false);
    valuesMenu->findChild<QActionGroup*>()->addAction(valuesFileItem_);
    connect(valuesFileItem_, &QAction::triggered, this, [this] {
        choose([this](ConventionChoices& c) {
            if (!lastTable_)
                return;
            c.values = ValueSystem::table;
            c.valueTable = lastTable_->valueTable;
            c.valueTableName = lastTable_->valueTableName;
        });
    });
    valuesMenu->addSeparator();
    QAction* fromFile = valuesMenu->addAction(tr("from a &file..."));
    fromFile->setObjectName(QStringLiteral("fromFile"));
    fromFile->setToolTip(tr("A UTF-8 file of letter,value rows; a letter it does not name is worth 0"));
    connect(fromFile, &QAction::triggered, this, [this] {
        if (valuesFromFile)
            valuesFromFile();
    });

    hamzaMenu = addChoice(Choice::hamza, tr("&hamza"), "hamzaMenu", hamzaTips);
    tehMarbutaMenu = addChoice(Choice::tehMarbuta, tr("&teh marbuta"), "tehMarbutaMenu", tehMarbutaTips);
    alefMaksuraMenu = addChoice(Choice::alefMaksura, tr("alef &maksura"), "alefMaksuraMenu", alefMaksuraTips);
    shaddaMenu = addChoice(Choice::shadda, tr("&shadda"), "shaddaMenu", shaddaTips);
    addSection(tr("reading a UTF-8 verse file"));
    superscriptAlefMenu =
        addChoice(Choice::superscriptAlef, tr("s&uperscript alef"), "superscriptAlefMenu", superscriptAlefTips);
    lookAlikesMenu = addChoice(Choice::lookAlikes, tr("&look-alikes"), "lookAlikesMenu", lookAlikesTips);

    addSeparator();
    allDefaults = addAction(tr("every choice at its &default"));
    allDefaults->setObjectName(QStringLiteral("allDefaults"));
    connect(allDefaults, &QAction::triggered, this, [this] { choose([](ConventionChoices& c) { c = {}; }); });
    showChoices({});
}

QMenu* ConventionMenu::addChoice(Choice choice, const QString& title, const char* objectName,
                                 std::span<const std::string_view> toolTips)
{
    QMenu* menu = addMenu(title);
    menu->setObjectName(QLatin1StringView(objectName));
    menu->setToolTipsVisible(true);
    // Read without its mnemonic or the setting the title adds.
    menu->setAccessibleName(QString(title).remove(QLatin1Char('&')));
    // One setting of a choice at a time: choosing the one in force again
    // leaves it checked.
    auto* group = new QActionGroup(menu);
    Submenu submenu{choice, menu, title, {}};
    const std::span<const std::string_view> settings = choiceSettings(choice);
    for (std::size_t i = 0; i < settings.size(); ++i) {
        // Each setting's first letter is its mnemonic: none two of a choice share one.
        QAction* item = menu->addAction(QLatin1Char('&') + withoutMnemonics(settings[i]));
        item->setObjectName(withoutMnemonics(settings[i]));
        // Each tip is a whole literal, so its data() ends with it and is the
        // key its translation is found by.
        item->setToolTip(tr(toolTips[i].data()).replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setCheckable(true);
        group->addAction(item);
        const std::string_view setting = settings[i];
        connect(item, &QAction::triggered, this,
                [this, choice, setting] { choose([&](ConventionChoices& c) { setChoice(c, choice, setting); }); });
        submenu.items.push_back(item);
    }
    submenus_.push_back(std::move(submenu));
    return menu;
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
    valuesFileItem_->setChecked(choices.values == ValueSystem::table);
    for (const Submenu& submenu : submenus_) {
        for (std::size_t i = 0; i < submenu.items.size(); ++i)
            submenu.items[i]->setChecked(hasSetting(choices, submenu.choice, i));
        submenu.menu->setTitle(titleOf(submenu));
    }
}

QString ConventionMenu::titleOf(const Submenu& submenu) const
{
    return submenu.title + QStringLiteral(": ") + withoutMnemonics(settingOf(shown_, submenu.choice));
}

void ConventionMenu::offerReadingChoices(bool offered)
{
    const QString why = offered ? QString()
                                : tr(
                                    "For a verse file read as UTF-8: this one was read as Windows-1256, "
                                    "which holds none of these characters");
    for (QMenu* menu : {superscriptAlefMenu, lookAlikesMenu}) {
        menu->menuAction()->setEnabled(offered);
        menu->menuAction()->setToolTip(why);
    }
}

}  // namespace nuvrek::ui
