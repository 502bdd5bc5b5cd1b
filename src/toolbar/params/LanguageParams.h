#pragma once

#include "toolbar/params/ButtonConfigParams.h"
#include "toolbar/params/TextInputParams.h"
#include "toolbar/params/TextParams.h"

#include <QDomElement>
#include <QList>
#include <QString>

namespace toolbar::params {

// One language block of the toolbar's languages file: the texts and the name input of the save
// and load dialog, and one record per button of the tool bar. Made once, never changed.
class LanguageParams
{
public:
    // Reads one `language` element: its id, the `text` and `textInput` elements of `loadSave`
    // and the `toolTip` elements of `toolTips`, each list in document order.
    explicit LanguageParams(const QDomElement &language);

    // One block per `language` child of the file's root element, in document order.
    static QList<LanguageParams> vectorFromXML(const QDomElement &root);
    // Stores each button record of the block in the facade's configuration table, in order; a
    // later record of a name replaces an earlier one.
    static void applyParams(const LanguageParams &params);

    // The first record of that exact name (case counts), or none.
    const ButtonConfigParams *getButtonConfig(const QString &name) const;
    const TextParams *getLoadSaveText(const QString &name) const;
    const TextInputParams *getTextInput(const QString &name) const;

    const QString &id() const { return _id; }
    const QList<TextParams> &loadSaveTexts() const { return _loadSaveTexts; }
    const QList<TextInputParams> &inputTexts() const { return _inputTexts; }
    const QList<ButtonConfigParams> &buttonConfigs() const { return _buttonConfigs; }

private:
    QString _id;
    QList<TextParams> _loadSaveTexts;
    QList<TextInputParams> _inputTexts;
    QList<ButtonConfigParams> _buttonConfigs;
};

} // namespace toolbar::params
