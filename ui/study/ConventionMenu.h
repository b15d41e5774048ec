// The Study window's "Convention" menu: a submenu for each counting choice, its settings to check, one at a time.
#pragma once

#include <QCoreApplication>
#include <QMenu>

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/study/Convention.h"
#include "core/study/ConventionNames.h"

class QAction;

namespace nuvrek::ui {

// A submenu a choice ("hamza: own"), each setting a checkable item named
// as the command line names it ("seat", from ConventionNames, so the two
// never part); the setting in force is checked
// and given in the submenu's title, so the menu reads as the whole
// convention. Every item has a mnemonic: the convention is set from the
// keyboard as quickly as with the mouse. An item chosen changes nothing by
// itself: `chosen` gets the choices it asks for, and the window shows
// them back once they are in force.
class ConventionMenu final : public QMenu {
    Q_DECLARE_TR_FUNCTIONS(ConventionMenu)

public:
    explicit ConventionMenu(QWidget* parent);

    // Checks the settings of `choices` and names them in the titles. A
    // table of values is remembered, to be chosen again by its name.
    void showChoices(const ConventionChoices& choices);
    // The reading choices act where a UTF-8 verse file is read, so they are
    // offered for such a file only; otherwise they say why not on hover.
    void offerReadingChoices(bool offered);

    // The choices in force with the one the user set changed.
    std::function<void(ConventionChoices)> chosen;
    // "from a file...": the user asks for a values file.
    std::function<void()> valuesFromFile;

    // The submenus, each holding its settings' items named by the setting
    // ("own", "seat"; "valuesFile" is the values file last used,
    // "fromFile" asks for one), and the item that sets every choice back.
    QMenu* valuesMenu = nullptr;
    QMenu* hamzaMenu = nullptr;
    QMenu* tehMarbutaMenu = nullptr;
    QMenu* alefMaksuraMenu = nullptr;
    QMenu* shaddaMenu = nullptr;
    QMenu* superscriptAlefMenu = nullptr;
    QMenu* lookAlikesMenu = nullptr;
    QAction* allDefaults = nullptr;

private:
    struct Submenu {
        Choice choice;
        QMenu* menu;
        // Its name, with its mnemonic.
        QString title;
        // In the order of choiceSettings(choice).
        std::vector<QAction*> items;
    };

    // The submenu of `choice`, an item a setting, each explained on hover
    // by its line of `toolTips`.
    QMenu* addChoice(Choice choice, const QString& title, const char* objectName,
                     std::span<const std::string_view> toolTips);
    void choose(const std::function<void(ConventionChoices&)>& set);
    QString titleOf(const Submenu& submenu) const;

    std::vector<Submenu> submenus_;
    ConventionChoices shown_;
    // The table of the last values file used: values and name.
    std::optional<ConventionChoices> lastTable_;
    QAction* valuesFileItem_ = nullptr;
};

}  // namespace nuvrek::ui
