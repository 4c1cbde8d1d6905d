// Standard input and standard output as a byte stream.
#pragma once

#include "app/byte_stream.h"

namespace bmi {

class fd_stream final : public byte_stream {
 public:
  fd_stream();
  std::size_t read(std::span<char> into) override;
  bool write(std::string_view bytes) override;
};

}  // namespace bmi
