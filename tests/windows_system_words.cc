// Windows only: reports a failure whose reason is the system's words in another language than
// wine's, given through the seam that takes them, as the program reports any failure. The
// console tests run it at wine's console. Its argument: fr, de, ru or ja.
#include <windows.h>

#include <string_view>
#include <utility>

#include "app/report_failure.h"
#include "platform/standard_streams.h"
#include "platform/system_reason.h"

int main(int argc, char** argv) {
  // Windows' words for ERROR_ACCESS_DENIED and ERROR_DISK_FULL, as it gives them.
  constexpr std::pair<std::string_view, std::u16string_view> languages[] = {
      {"fr", u"Acc\u00e8s refus\u00e9.\r\n"},
      {"de", u"Auf dem Datentr\u00e4ger ist nicht gen\u00fcgend Speicherplatz vorhanden.\r\n"},
      {"ru",
       u"\u041e\u0442\u043a\u0430\u0437\u0430\u043d\u043e \u0432 \u0434\u043e\u0441\u0442\u0443"
       u"\u043f\u0435.\r\n"},
      {"ja", u"\u30a2\u30af\u30bb\u30b9\u304c\u62d2\u5426\u3055\u308c\u307e\u3057\u305f\u3002\r\n"},
  };
  const std::string_view asked = argc > 1 ? argv[1] : "";
  for (const auto& [language, words] : languages) {
    if (language != asked) continue;
    bmi::standard_io& streams = bmi::standard_streams();
    bmi::console console{streams, bmi::native_line_end};
    return bmi::report_failure(bmi::failure{bmi::failure_kind::write_error,
                                            bmi::system_reason(words, ERROR_ACCESS_DENIED)},
                               console, streams);
  }
  return 64;  // no such language
}
