#pragma once
// The user-visible texts: the bundle "resources" in each supported locale, looked up along the
// locale chain.

#include <QString>
#include <QStringList>

class IResourceManager {
public:
    virtual ~IResourceManager() = default;
    // The text of the key in the bundle, from the first locale of the chain that has it; "" when
    // none has it.
    virtual QString getString(const QString& bundle, const QString& key) const = 0;
    virtual QStringList localeChain() const = 0;
};
