// SPDX-License-Identifier: MIT
// The locale gate: the user's language identifier and the verdict on it,
// the stored texts and how they are turned back, and the unit's start and end.

#include "FormFixture.h"
#include "Locale.h"
#include "QtNative.h"
#include "UnitLocaleGate.h"

#include <limits>

namespace {

// Null, not merely empty: SetVariable removes a variable for this value, while QByteArray("") sets
// it to an empty string. The rows need both cases.
const QByteArray Unset;

const QString PlainCaption = QStringLiteral("Sorry...");
const QString PlainMessage = QStringLiteral("This software is not available in your region.");

// The test is isNull and not isEmpty, since an empty value must still reach the environment as a
// variable that is set to nothing.
void SetVariable(const char* Name, const QByteArray& Value) {
  if (Value.isNull())
    qunsetenv(Name);
  else
    qputenv(Name, Value);
}

// Assigns all three variables on each call, so neither the shell that started the test nor an
// earlier row can leave a value behind that takes precedence.
void SetUserLocale(const QByteArray& LcAll, const QByteArray& LcMessages, const QByteArray& Lang) {
  SetVariable("LC_ALL", LcAll);
  SetVariable("LC_MESSAGES", LcMessages);
  SetVariable("LANG", Lang);
}

// The gate's variables as the program starts with them.
void ResetGate() {
  // No row of UserLanguage expects 0xFFFF, so a matching identifier afterwards must have been
  // written by the call under test.
  UserLanguageId = 0xFFFF;
  LanguageListed = false;
  LocaleBuffer = {};
  // Each text starts out pointing at its stored array. Initialization relies on this when it
  // compares Data() with the array to see that a text was left alone.
  GateCaption = AnsiString::Constant(GateCaptionStored);
  GateMessage = AnsiString::Constant(GateMessageStored);
}

QByteArray Bytes(const AnsiString& Text) { return QByteArray(Text.Data(), Text.Length()); }
AnsiString FromBytes(const QByteArray& Bytes) {
  return AnsiString(std::string_view(Bytes.data(), Bytes.size()));
}

// One message box as the hook saw it. TerminatedBefore holds the application's terminated mark at
// the moment the box was raised, which gives the order of the two.
struct TBox {
  QString Text;
  QString Caption;
  int Flags;
  bool TerminatedBefore;
};

} // namespace

class LocaleGateTest : public QObject {
  Q_OBJECT
private slots:
  // An identifier holds the language in its low ten bits and the region or variant above them:
  // 0x0419 is language 0x19 with 1 above it. The rows pair identifiers of the same language with
  // different verdicts, so the verdict must rest on the whole identifier.
  void UserLanguage_data() {
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<int>("languageId");
    QTest::addColumn<bool>("listed");

    QTest::newRow("first entry") << QByteArray("ar_SA.UTF-8") << Unset << Unset << 0x0401 << true;
    QTest::newRow("last entry") << QByteArray("fa_IR.UTF-8") << Unset << Unset << 0x0429 << true;
    QTest::newRow("Russian, Russia")
        << QByteArray("ru_RU.UTF-8") << Unset << Unset << 0x0419 << true;
    // Without a region the upper part is 0, giving 0x0019. That is not listed, although 0x0419 is.
    QTest::newRow("Russian alone") << QByteArray("ru") << Unset << Unset << 0x0019 << false;
    QTest::newRow("Croatian, lower-case field")
        << QByteArray("hr_HR.UTF-8") << Unset << Unset << 0x041A << true;
    // Croatian and Serbian share language 0x1A and differ only in the upper bits: 0x041A, 0x081A
    // and 0x0C1A are listed, while 0x101A, 0x241A and 0x281A are not.
    QTest::newRow("Croatian, Bosnia")
        << QByteArray("hr_BA.UTF-8") << Unset << Unset << 0x101A << false;
    QTest::newRow("Serbian, Cyrillic by default")
        << QByteArray("sr_CS.UTF-8") << Unset << Unset << 0x0C1A << true;
    QTest::newRow("Serbian, Latin modifier")
        << QByteArray("sr_CS.UTF-8@latin") << Unset << Unset << 0x081A << true;
    QTest::newRow("Serbian, Serbia") << QByteArray("sr_RS") << Unset << Unset << 0x281A << false;
    QTest::newRow("Serbian, Serbia, Latin")
        << QByteArray("sr_RS@latin") << Unset << Unset << 0x241A << false;
    QTest::newRow("English, US") << QByteArray("en_US.UTF-8") << Unset << Unset << 0x0409 << false;
    // A modifier that names no variant is accepted and changes nothing: the result is plain
    // 0x0407. The next row has one that does select a different identifier.
    QTest::newRow("currency modifier")
        << QByteArray("de_DE.ISO-8859-15@euro") << Unset << Unset << 0x0407 << false;
    QTest::newRow("variant modifier")
        << QByteArray("ca_ES.UTF-8@valencia") << Unset << Unset << 0x0803 << false;
    // A known language with an unmatched region and an unknown language both end at 0x1000; the
    // first does not fall back to the language alone, as "ru" does with 0x0019.
    QTest::newRow("no identifier for the region")
        << QByteArray("en_DK.UTF-8") << Unset << Unset << 0x1000 << false;
    QTest::newRow("no identifier for the language")
        << QByteArray("eo") << Unset << Unset << 0x1000 << false;
    QTest::newRow("C") << QByteArray("C") << Unset << Unset << 0x007F << false;
    QTest::newRow("C with a codeset") << QByteArray("C.UTF-8") << Unset << Unset << 0x007F << false;
    QTest::newRow("POSIX") << QByteArray("POSIX") << Unset << Unset << 0x007F << false;
    QTest::newRow("unset") << Unset << Unset << Unset << 0x007F << false;
    // Variables that are set but empty count like unset ones, so this row gives the same 0x007F as
    // the row before it.
    QTest::newRow("all empty") << QByteArray("") << QByteArray("") << QByteArray("") << 0x007F
                               << false;
    QTest::newRow("LC_ALL first") << QByteArray("en_GB") << QByteArray("ru_RU")
                                  << QByteArray("pl_PL") << 0x0809 << false;
    // The empty LC_ALL is passed over and does not end the search, so ru_RU decides and LANG is
    // not consulted.
    QTest::newRow("then LC_MESSAGES")
        << QByteArray("") << QByteArray("ru_RU") << QByteArray("en_US") << 0x0419 << true;
    QTest::newRow("then LANG") << Unset << Unset << QByteArray("pl_PL.UTF-8") << 0x0415 << true;
  }

  void UserLanguage() {
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(int, languageId);
    QFETCH(bool, listed);
    SetUserLocale(lcAll, lcMessages, lang);
    ResetGate();

    // This call has to come first: it fills UserLanguageId and LocaleBuffer, which the next two
    // comparisons read.
    QCOMPARE(IsListedLanguage(), listed);
    QCOMPARE(int(UserLanguageId), languageId);
    // Expects all nine bytes of the buffer: four lower-case hexadecimal digits, padded on the
    // left, then five zeros. For 0x041A that is "041a", for 0x19 it is "0019".
    QCOMPARE(QByteArray(LocaleBuffer.data(), LocaleBuffer.size()),
             QByteArray::number(languageId, 16).rightJustified(4, '0') + QByteArray(5, '\0'));
  }

  void UnreadableLocale_data() {
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("variable"); // the one the message names

    QTest::newRow("very long") << QByteArray(100000, 'a') << Unset << Unset << QByteArray("LC_ALL");
    // The value begins with a name that would be listed, yet its 66 characters are refused as a
    // whole; the good beginning is not used on its own.
    QTest::newRow("long after a good name")
        << QByteArray("ru_RU.") + QByteArray(60, 'U') << Unset << Unset << QByteArray("LC_ALL");
    QTest::newRow("control bytes")
        << QByteArray("ru_RU\x1b[2J") << Unset << Unset << QByteArray("LC_ALL");
    QTest::newRow("line break") << QByteArray("ru_RU\n") << Unset << Unset << QByteArray("LC_ALL");
    QTest::newRow("non-ASCII byte")
        << QByteArray("ru_RU.UTF-8\xff") << Unset << Unset << QByteArray("LC_ALL");
    QTest::newRow("UTF-8 letters")
        << QByteArray("\xd1\x80\xd1\x83_RU") << Unset << Unset << QByteArray("LC_ALL");
    QTest::newRow("@ after @") << QByteArray("ru_RU@@@") << Unset << Unset << QByteArray("LC_ALL");
    QTest::newRow("two modifiers")
        << QByteArray("ru_RU@euro@latin") << Unset << Unset << QByteArray("LC_ALL");
    QTest::newRow("@ alone") << QByteArray("@") << Unset << Unset << QByteArray("LC_ALL");
    QTest::newRow("empty codeset")
        << QByteArray("ru_RU.") << Unset << Unset << QByteArray("LC_ALL");
    QTest::newRow("space") << QByteArray("ru RU") << Unset << Unset << QByteArray("LC_ALL");
    QTest::newRow("path") << QByteArray("../../ru_RU") << Unset << Unset << QByteArray("LC_ALL");
    QTest::newRow("digits") << QByteArray("0419") << Unset << Unset << QByteArray("LC_ALL");
    // A bad value in the variable that takes precedence is an error in itself. The search does not
    // move on to the readable LANG.
    QTest::newRow("bad LC_ALL hides a good LANG")
        << QByteArray("ru_RU@@") << Unset << QByteArray("en_US.UTF-8") << QByteArray("LC_ALL");
    // Only an empty value is passed over, so the error names LC_MESSAGES, the variable that was
    // actually read.
    QTest::newRow("bad LC_MESSAGES after an empty LC_ALL")
        << QByteArray("") << QByteArray("ru_RU@") << Unset << QByteArray("LC_MESSAGES");
    QTest::newRow("bad LANG") << Unset << Unset << QByteArray("$") << QByteArray("LANG");
  }

  // Start-up stops with a message that says which variable to mend, and
  // nothing is written.
  void UnreadableLocale() {
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, variable);
    SetUserLocale(lcAll, lcMessages, lang);
    ResetGate();

    try {
      IsListedLanguage();
      QFAIL("no error raised");
    } catch (const ELocaleError& Error) {
      QCOMPARE(QByteArray(Error.what()), "the locale value in " + variable + " cannot be read");
    }
    // ResetGate has just zeroed the buffer, so nine zeros show that the error came before any
    // digit was stored.
    QCOMPARE(QByteArray(LocaleBuffer.data(), LocaleBuffer.size()), QByteArray(9, '\0'));
  }

  void LocaleInfoRequests_data() {
    QTest::addColumn<LCID>("locale");
    QTest::addColumn<LCTYPE>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("result");

    // The result counts the closing zero: four digits and the terminator make 5. A length of 5 is
    // therefore enough, and 4 is refused outright, not cut short.
    QTest::newRow("the gate's request") << LOCALE_USER_DEFAULT << LOCALE_ILANGUAGE << 9 << 5;
    QTest::newRow("just long enough") << LOCALE_USER_DEFAULT << LOCALE_ILANGUAGE << 5 << 5;
    QTest::newRow("one short") << LOCALE_USER_DEFAULT << LOCALE_ILANGUAGE << 4 << 0;
    // A length of 0 gives 0 here. It is not taken as a question about the size needed.
    QTest::newRow("no room") << LOCALE_USER_DEFAULT << LOCALE_ILANGUAGE << 0 << 0;
    QTest::newRow("another field") << LOCALE_USER_DEFAULT << LCTYPE{0x0002} << 9 << 0;
    QTest::newRow("another locale") << LCID{0x0409} << LOCALE_ILANGUAGE << 9 << 0;
  }

  void LocaleInfoRequests() {
    QFETCH(LCID, locale);
    QFETCH(LCTYPE, type);
    QFETCH(int, length);
    QFETCH(int, result);
    SetUserLocale("ru_RU.UTF-8", Unset, Unset);

    // Filled with a visible character and longer than any length requested, so that a byte written
    // past the result can be seen.
    QByteArray Buffer(16, 'x');
    QCOMPARE(GetLocaleInfoA(locale, type, Buffer.data(), length), result);
    // The explicit length 5 takes in the literal's closing zero, which belongs to what the
    // function writes. On a refusal nothing is expected, so all 16 bytes must still be 'x'.
    const QByteArray Written = result ? QByteArray("0419", 5) : QByteArray();
    QCOMPARE(Buffer, Written + QByteArray(16 - Written.size(), 'x'));
    // A null buffer gives 0 for every row, including those whose length is sufficient.
    QCOMPARE(GetLocaleInfoA(locale, type, nullptr, length), 0);
  }

  // The value column of an invalid row is not compared; the 0 there only fills the column.
  void StrToIntReadsHexadecimal_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("upper case") << QByteArray("$041A") << true << 0x041A;
    QTest::newRow("lower case") << QByteArray("$041a") << true << 0x041A;
    QTest::newRow("four digits at most") << QByteArray("$FFFF") << true << 0xFFFF;
    QTest::newRow("largest") << QByteArray("$7FFFFFFF") << true << std::numeric_limits<int>::max();
    // Hexadecimal covers the full 32-bit pattern, so values above $7FFFFFFF come out negative. The
    // limit is on the value and not on the number of digits: twelve digits pass in the next row,
    // while $100000000 needs a 33rd bit and fails.
    QTest::newRow("all 32 bits") << QByteArray("$FFFFFFFF") << true << -1;
    QTest::newRow("leading zeros") << QByteArray("$000000000419") << true << 0x0419;
    QTest::newRow("$ alone") << QByteArray("$") << false << 0;
    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("not a digit") << QByteArray("$04G9") << false << 0;
    QTest::newRow("space") << QByteArray("$04 9") << false << 0;
    QTest::newRow("too large") << QByteArray("$100000000") << false << 0;
    QTest::newRow("decimal") << QByteArray("1049") << true << 1049;
    // Decimal text is held to the signed range instead: -2147483648 is accepted and 2147483648 is
    // not, though $80000000 and above are reachable in hexadecimal.
    QTest::newRow("smallest decimal")
        << QByteArray("-2147483648") << true << std::numeric_limits<int>::min();
    QTest::newRow("decimal too large") << QByteArray("2147483648") << false << 0;
    QTest::newRow("sign alone") << QByteArray("-") << false << 0;
  }

  void StrToIntReadsHexadecimal() {
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    if (valid)
      QCOMPARE(StrToInt(FromBytes(text)), value);
    else
      QVERIFY_THROWS_EXCEPTION(EConvertError, StrToInt(FromBytes(text)));
  }

  // Each of the first three rows adds one byte to the one before and gains one character, leaving
  // the earlier characters as they were. The length does not change.
  void Descramble_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("plain");

    QTest::newRow("one character") << QByteArray("\xBE") << QByteArray("A");
    QTest::newRow("two characters") << QByteArray("\xBE\x03") << QByteArray("AB");
    QTest::newRow("from the end") << QByteArray("\xBE\x03\xBF") << QByteArray("ABC");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
  }

  void Descramble() {
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, plain);
    const QByteArray Before(stored.constData(), stored.size());

    AnsiString Text = FromBytes(QByteArray::fromRawData(stored.constData(), stored.size()));
    ::Descramble(Text);
    QCOMPARE(Bytes(Text), plain);
    QCOMPARE(stored, Before);
    if (!stored.isEmpty()) QVERIFY(Text.Data() != stored.constData());
  }

  void StoredTextsDescrambleToTheirPlainForms() {
    AnsiString Caption = AnsiString::Constant(GateCaptionStored);
    AnsiString Message = AnsiString::Constant(GateMessageStored);
    ::Descramble(Caption);
    ::Descramble(Message);
    QCOMPARE(Caption.Length(), 8);
    QCOMPARE(Message.Length(), 46);
    QCOMPARE(ToQString(Caption), PlainCaption);
    QCOMPARE(ToQString(Message), PlainMessage);
  }

  void Initialization_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<bool>("listed");

    QTest::newRow("listed") << QByteArray("ru_RU.UTF-8") << true;
    QTest::newRow("not listed") << QByteArray("en_US.UTF-8") << false;
  }

  void Initialization() {
    QFETCH(QByteArray, locale);
    QFETCH(bool, listed);
    // Must stand before the hook is set and the unit is started, because it replaces the object
    // that Application points to. It also keeps the terminated mark of the listed row from
    // reaching the next one.
    FreshApplication Fresh;
    SetUserLocale(locale, Unset, Unset);
    ResetGate();
    QList<TBox> Boxes;
    // Takes the place of the real dialog, which would wait for a click. It records the box and
    // answers as if OK had been pressed.
    Application->SetMessageBoxHook(
        [&Boxes](const AnsiString& Text, const AnsiString& Caption, int Flags) {
          Boxes.append({ToQString(Text), ToQString(Caption), Flags, Application->Terminated()});
          return IDOK;
        });

    UnitLocaleGateInitialization();
    QCOMPARE(LanguageListed, listed);
    QCOMPARE(Application->Terminated(), listed);
    if (listed) {
      QCOMPARE(Boxes.size(), 1);
      QCOMPARE(Boxes[0].Text, PlainMessage);
      QCOMPARE(Boxes[0].Caption, PlainCaption);
      QCOMPARE(Boxes[0].Flags, MB_OK | MB_ICONERROR);
      // The box must be raised before the application is marked as terminated; the mark itself was
      // checked above, after the call.
      QVERIFY(!Boxes[0].TerminatedBefore);
    } else {
      QVERIFY(Boxes.isEmpty());
      // The addresses still match the stored arrays, so for an unlisted language the texts were
      // never turned back into plain form.
      QVERIFY(GateCaption.Data() == GateCaptionStored);
      QVERIFY(GateMessage.Data() == GateMessageStored);
    }

    // Runs for both rows, so the texts must end empty whether they had been descrambled or still
    // referred to the stored arrays.
    UnitLocaleGateFinalization();
    QVERIFY(GateCaption.IsEmpty());
    QVERIFY(GateMessage.IsEmpty());
  }
};

TOUGHLUCK_TEST_MAIN(LocaleGateTest)
#include "LocaleGateTest.moc"
