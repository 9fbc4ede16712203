// Renders every real document of the shared corpus at its frame size and compares it with the
// picture it is known to render to.

#include "qv/swf/Picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// Anti-aliasing differs between renderers: a pixel counts as off when any channel differs by
// more than kChannelTolerance, and a document passes when at most kMaxOffShare of its pixels are.
constexpr int kChannelTolerance = 24;
constexpr double kMaxOffShare = 0.02;

// Documents we know we draw differently, with the reason. They are rendered and their figure is
// printed; instead of the common share they are held to a ceiling of their own, so that a real
// regression in them still fails.
struct Known {
    QString reason;
    double maxOffShare;
};

const std::map<QString, Known>& knownDifferences() {
    static const std::map<QString, Known> known = {
        {QStringLiteral("simple_shapes-masks"),
         {QStringLiteral("the expected picture draws masked content without anti-aliasing, we anti-alias it; "
                         "the off pixels all lie on edges"),
          0.04}},
        {QStringLiteral("gradient_same_ratios"),
         {QStringLiteral("many stops share one ratio; the expected picture shows each of them as a one-pixel "
                         "band, we show a hard edge (that suite allows itself 7.8% outliers here)"),
          0.08}},
    };
    return known;
}

QString corpusDir() {
    if (const char* env = std::getenv("QV_SWF_CORPUS")) return QString::fromLocal8Bit(env);
    // The shared folder stands beside the checkout (or beside the folder of worktrees).
    QDir dir(QString::fromLocal8Bit(std::getenv("QV_SOURCE_DIR") ? std::getenv("QV_SOURCE_DIR") : "."));
    for (int up = 0; up < 4; ++up) {
        const QString candidate = dir.absoluteFilePath(QStringLiteral("shared/swf-corpus"));
        if (QDir(candidate).exists()) return candidate;
        if (!dir.cdUp()) break;
    }
    return QString();
}

double offShare(const QImage& got, const QImage& want, int tolerance) {
    qint64 off = 0;
    for (int y = 0; y < want.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        for (int x = 0; x < want.width(); ++x) {
            if (std::abs(qRed(a[x]) - qRed(b[x])) > tolerance || std::abs(qGreen(a[x]) - qGreen(b[x])) > tolerance ||
                std::abs(qBlue(a[x]) - qBlue(b[x])) > tolerance || std::abs(qAlpha(a[x]) - qAlpha(b[x])) > tolerance)
                ++off;
        }
    }
    return double(off) / (double(want.width()) * want.height());
}

TEST(SwfCorpus, EveryDocumentRendersLikeItsExpectedPicture) {
    const QString root = corpusDir();
    ASSERT_FALSE(root.isEmpty()) << "the SWF corpus (shared/swf-corpus) was not found; set QV_SWF_CORPUS";
    const QStringList docs = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_FALSE(docs.isEmpty());
    const QString outDir = QString::fromLocal8Bit(std::getenv("QV_BINARY_DIR") ? std::getenv("QV_BINARY_DIR") : ".") +
                           QStringLiteral("/swf-corpus-out");
    QDir().mkpath(outDir);

    for (const QString& name : docs) {
        SCOPED_TRACE(name.toStdString());
        QFile f(root + QLatin1Char('/') + name + QStringLiteral("/document.swf"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const auto result = qv::swf::load(f.readAll());
        ASSERT_TRUE(result.picture) << result.error.toStdString();
        QImage want(root + QLatin1Char('/') + name + QStringLiteral("/expected.png"));
        ASSERT_FALSE(want.isNull());
        want = want.convertToFormat(QImage::Format_ARGB32);
        const QSizeF natural = result.picture->naturalSize();
        EXPECT_EQ(natural.toSize(), want.size());

        QImage got(want.size(), QImage::Format_ARGB32_Premultiplied);
        got.fill(Qt::transparent);
        {
            QPainter p(&got);
            result.picture->paint(&p, QRectF(QPointF(0, 0), QSizeF(want.size())));
        }
        got = got.convertToFormat(QImage::Format_ARGB32);
        got.save(outDir + QLatin1Char('/') + name + QStringLiteral(".png"));

        const double share = offShare(got, want, kChannelTolerance);
        const auto known = knownDifferences().find(name);
        const bool isKnown = known != knownDifferences().end();
        std::printf("[corpus] %-45s %6.2f%% of pixels off%s\n", qPrintable(name), share * 100,
                    isKnown
                        ? qPrintable(QStringLiteral("  (known difference: ") + known->second.reason + QLatin1Char(')'))
                        : "");
        EXPECT_LE(share, isKnown ? known->second.maxOffShare : kMaxOffShare);
    }
}

}  // namespace
