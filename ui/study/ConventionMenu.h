// The Study window's "Convention" menu: a submenu for each counting choice, its settings to check, one at a time.
#pragma once

#include <QMenu>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/study/Convention.h"

class QAction;

namespace nuvrek::ui {

// A submenu a choice ("hamza: own"), each setting a checkable item named
// as the command line names it ("seat"); the setting in force is checked
// and given in the submenu's title, so the menu reads as the whole
// convention. Every item has a mnemonic: the convention is set from the
// keyboard as quickly as with the mouse. An item chosen changes nothing by
// itself: `chosen` gets the choices it asks for, and the window shows
// them back once they are in force.
class ConventionMenu final : public QMenu {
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
    struct Setting {
        QAction* item;
        // The setting's name, for the submenu's title.
        QString name;
        std::function<bool(const ConventionChoices&)> isSet;
        std::function<void(ConventionChoices&)> set;
    };
    struct Choice {
        QMenu* menu;
        // Its name, with its mnemonic.
        QString title;
        std::vector<Setting> settings;
    };

    QMenu* addChoice(const QString& title, const char* objectName);
    void addSetting(const QString& text, const char* objectName, const QString& toolTip,
                    std::function<bool(const ConventionChoices&)> isSet, std::function<void(ConventionChoices&)> set);
    void choose(const std::function<void(ConventionChoices&)>& set);

    std::vector<Choice> choices_;
    ConventionChoices shown_;
    // The table of the last values file used: values and name.
    std::optional<ConventionChoices> lastTable_;
    QAction* valuesFileItem_ = nullptr;
};

}  // namespace nuvrek::ui
