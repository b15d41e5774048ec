// What the tests of the letter pickers share.
#pragma once

#include <QAbstractItemView>
#include <QTest>

#include <string>

#include "WindowTestSupport.h"
#include "core/letters/LetterTable.h"
#include "ui/OwnerDrawComboBox.h"

// The place of `letter` among the letter table's entries; -1 when it is not one.
inline int entryIndexOf(const std::string& letter)
{
    for (int i = 0; i < nuvrek::letterTableSize; ++i)
        if (nuvrek::letterTableEntry(i) == letter)
            return i;
    return -1;
}

// Drops the list down and picks the entry with the keyboard, as a user would.
inline void chooseFromTheList(nuvrek::ui::OwnerDrawComboBox& picker, int index)
{
    picker.showPopup();
    QAbstractItemView& list = *picker.view();
    list.setCurrentIndex(list.model()->index(index, 0));
    QTest::keyClick(&list, Qt::Key_Return);
    uitest::processEvents();
}
