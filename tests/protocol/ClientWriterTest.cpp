#include "ClientWriterFixture.h"

// The tables of cases are instantiated per message family in their own files.
namespace clientwriter {

TEST_P(WriterTableTest, WritesOpcodeAndBody)
{
    expectPayload(GetParam());
}

TEST_P(RefusedTableTest, IsRefusedAndNothingIsSent)
{
    expectRefused(GetParam());
}

} // namespace clientwriter
