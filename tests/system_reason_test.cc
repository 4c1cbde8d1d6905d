// The system's words for a failure, as Windows gives them in UTF-16, and the reason a report
// shows: in the user's language, in UTF-8, cut between characters. Portable, on every platform.
#include "platform/system_reason.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace bmi {
namespace {

std::string reason_of(std::u16string_view words, unsigned long error = 5) {
  return std::string{failure{failure_kind::write_error, system_reason(words, error)}.detail()};
}

TEST(SystemReason, TheWordsInTheUsersLanguage) {
  const std::pair<std::u16string_view, std::string_view> cases[] = {
      {u"Acc\u00e8s refus\u00e9.\r\n", "Acc\u00e8s refus\u00e9"},
      {u"Auf dem Datentr\u00e4ger ist nicht gen\u00fcgend Speicherplatz vorhanden.\r\n",
       "Auf dem Datentr\u00e4ger ist nicht gen\u00fcgend Speicherplatz vorhanden"},
      {u"\u041e\u0442\u043a\u0430\u0437\u0430\u043d\u043e \u0432 \u0434\u043e\u0441\u0442\u0443"
       u"\u043f\u0435.\r\n",
       "\u041e\u0442\u043a\u0430\u0437\u0430\u043d\u043e \u0432 \u0434\u043e\u0441\u0442\u0443"
       "\u043f\u0435"},
      // Japanese ends with its own full stop, which stays.
      {u"\u30a2\u30af\u30bb\u30b9\u304c\u62d2\u5426\u3055\u308c\u307e\u3057\u305f\u3002\r\n",
       "\u30a2\u30af\u30bb\u30b9\u304c\u62d2\u5426\u3055\u308c\u307e\u3057\u305f\u3002"},
      {u"Access is denied. \r\n", "Access is denied"},
      // A pair of surrogates is one character; one without its other half is U+FFFD.
      {u"\U0001F600 \xD83D", "\U0001F600 \uFFFD"},
      {u"a\xDE00z", "a\uFFFDz"},
      {u"\xD83D\xD83D\xDE00", "\uFFFD\U0001F600"},
      // No words: the error's number.
      {u"", "system error 5"},
      {u".\r\n", "system error 5"},
  };
  for (const auto& [words, reason] : cases) {
    SCOPED_TRACE(reason);
    EXPECT_EQ(reason_of(words), reason);
  }
  EXPECT_EQ(reason_of(u"", 4294967295UL), "system error 4294967295");
}

// Words longer than a failure keeps are cut between two characters, with the mark.
TEST(SystemReason, LongWordsAreCutBetweenCharacters) {
  const std::u16string latin(300, u'x');
  EXPECT_EQ(reason_of(latin), std::string(253, 'x') + "...");
  std::u16string japanese;
  std::string shown;
  for (int i = 0; i < 100; ++i) japanese += u"\u30a2";
  for (int i = 0; i < 84; ++i) shown += "\u30a2";  // 252 bytes, and the mark
  EXPECT_EQ(reason_of(japanese), shown + "...");
  std::u16string beyond;
  for (int i = 0; i < 100; ++i) beyond += u"\U0001F600";
  std::string four_bytes;
  for (int i = 0; i < 63; ++i) four_bytes += "\U0001F600";  // 252 bytes, and the mark
  EXPECT_EQ(reason_of(beyond), four_bytes + "...");
  // Exactly as long as a failure keeps: whole.
  EXPECT_EQ(reason_of(std::u16string(256, u'y')), std::string(256, 'y'));
}

}  // namespace
}  // namespace bmi
