<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>HMI 文本屏画面编辑器</source>
        <translation>Screen editor for HMI text panels</translation>
    </message>
    <message>
        <source>界面语言：en（英文）或 zh（中文）；不给出时用上次在“视图 → 语言”中的选择，否则为中文。</source>
        <translation>Language of the program: en (English) or zh (Chinese); without it, the one last chosen in View → Language, else Chinese.</translation>
    </message>
    <message>
        <source>启动时打开的项目文件</source>
        <translation>Project file to open at start</translation>
    </message>
    <message>
        <source>未知的语言“%1”：可用 en 或 zh。</source>
        <translation>Unknown language &quot;%1&quot;: use en or zh.</translation>
    </message>
    <message>
        <source>只能打开一个项目文件。</source>
        <translation>Only one project file can be opened.</translation>
    </message>
</context>
<context>
    <name>ProblemList</name>
    <message>
        <source>检查项目</source>
        <translation>Check Project</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>元件</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>检查项目：没有问题</source>
        <translation>Check Project: no problems</translation>
    </message>
    <message>
        <source>检查项目：%1 个问题</source>
        <translation>Check Project: %1 problems</translation>
    </message>
</context>
<context>
    <name>ScreenList</name>
    <message>
        <source>画面</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>ScreenPanel</name>
    <message>
        <source>画面属性</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>画面描述 ：</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>画面号 :</source>
        <translation>Screen no.:</translation>
    </message>
    <message>
        <source>按&quot;∧&quot;键至画面号 :</source>
        <translation>&quot;∧&quot; key to screen:</translation>
    </message>
    <message>
        <source>按&quot;∨&quot;键至画面号 :</source>
        <translation>&quot;∨&quot; key to screen:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>画面号</source>
        <translation>Screen number</translation>
    </message>
    <message>
        <source>按&quot;∧&quot;键至画面号</source>
        <translation>Screen of the &quot;∧&quot; key</translation>
    </message>
    <message>
        <source>按&quot;∨&quot;键至画面号</source>
        <translation>Screen of the &quot;∨&quot; key</translation>
    </message>
    <message>
        <source>%1 %2 超出范围：项目文件只能保存 0 到 %3 的画面号，未作修改。</source>
        <translation>%1 %2 is out of range: a project file holds screen numbers 0 to %3 only. Nothing was changed.</translation>
    </message>
    <message>
        <source>画面描述不能以“览览”开头：项目文件读回时会把它当作描述的结束，本画面及其后画面的描述都会丢失。未作修改。</source>
        <translation>A screen description cannot begin with &quot;览览&quot;: read back, the project file takes it for the end of the descriptions, and the descriptions of this screen and the screens after it would be lost. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>剪贴板中没有元素。</source>
        <translation>The clipboard holds no elements.</translation>
    </message>
    <message>
        <source>本画面只剩 %1 个空元件号，粘贴 %2 个元件需要 %2 个，未粘贴。</source>
        <translation>This screen has only %1 free element numbers; pasting %2 elements needs %2. Nothing was pasted.</translation>
    </message>
    <message>
        <source>画面上没有能放下这些元件而不与其他元件重叠的位置，已粘贴在它们原来的位置。</source>
        <translation>The screen has no place where these elements fit without overlapping others; they were pasted at their old positions.</translation>
    </message>
    <message>
        <source>地址表</source>
        <translation>Device Table</translation>
    </message>
    <message>
        <source>导出地址表</source>
        <translation>Export Device Table</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>撤销 %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>重做 %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>文件已不存在，已从列表中移除：
%1</source>
        <translation>The file no longer exists and was removed from the list:
%1</translation>
    </message>
    <message>
        <source>当前项目已修改，是否保存？</source>
        <translation>The project has changed. Save it?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>上次运行没有正常结束，找到了未保存项目（%1）的恢复副本。
是否恢复？选择“删除”将删除这份副本；选择“以后再说”保留副本，下次启动时再问。</source>
        <translation>The last run did not end normally; a recovery copy of the unsaved project (%1) was found.
Restore it? &quot;Delete&quot; deletes the copy; &quot;Later&quot; keeps it and asks again at the next start.</translation>
    </message>
    <message>
        <source>未命名文档</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>以后再说</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>项目中没有画面，无法保存。</source>
        <translation>The project has no screens and cannot be saved.</translation>
    </message>
    <message>
        <source>下载数据</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>恢复副本</source>
        <translation>Recovery Copy</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>文件中有 %1 个数值超出编辑器能显示的范围（例如超出屏幕的位置、位数不在 1..10 的寄存器），已更正。项目因此标为已修改，保存后文件中即为更正后的数值。</source>
        <translation>The file holds %1 values beyond what the editor can show (such as positions off the screen, or registers with digits outside 1..10); they were corrected. The project is therefore marked as changed; once saved, the file holds the corrected values.</translation>
    </message>
    <message>
        <source>无法写入恢复副本，崩溃时未保存的修改将无法恢复：
%1
%2</source>
        <translation>Cannot write the recovery copy; unsaved changes cannot be recovered after a crash:
%1
%2</translation>
    </message>
    <message>
        <source>下载失败：%1</source>
        <translation>Download failed: %1</translation>
    </message>
    <message>
        <source>下载失败（%1）：%2</source>
        <translation>Download failed (%1): %2</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>新的语言在程序重新启动后生效。现在重新启动吗？</source>
        <translation>The new language takes effect when the program starts again. Restart now?</translation>
    </message>
    <message>
        <source>点阵显示</source>
        <translation>Dot view</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Check Project</translation>
    </message>
    <message>
        <source>导出图片</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>项目有 %1 个问题（见“检查项目”列表）。仍然下载吗？</source>
        <translation>The project has %1 problems (see the Check Project list). Download anyway?</translation>
    </message>
    <message>
        <source>导出 PDF…</source>
        <translation>Export PDF…</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>无法在打印机“%1”上打印。</source>
        <translation>Cannot print on the printer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>插入画面</source>
        <translation>Insert Screen</translation>
    </message>
    <message>
        <source>复制画面</source>
        <translation>Duplicate Screen</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>删除所选画面</source>
        <translation>Delete Screen</translation>
    </message>
    <message>
        <source>模拟运行</source>
        <translation>Simulator</translation>
    </message>
    <message>
        <source>文本编辑软件</source>
        <translation>Text Panel Editor</translation>
    </message>
    <message>
        <source>文本编辑软件  【未命名文档】</source>
        <translation>Text Panel Editor  [untitled]</translation>
    </message>
    <message>
        <source>文本编辑软件  【%1】</source>
        <translation>Text Panel Editor  [%1]</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>报警列表</source>
        <translation>Alarm List</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>从不</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>1分钟后</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>2分钟后</source>
        <translation>2 min</translation>
    </message>
    <message>
        <source>3分钟后</source>
        <translation>3 min</translation>
    </message>
    <message>
        <source>5分钟后</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10分钟后</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>15分钟后</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>20分钟后</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>30分钟后</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>45分钟后</source>
        <translation>45 min</translation>
    </message>
    <message>
        <source>1小时后</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>HMI 文本屏画面编辑器，由 HmiEditor 开源项目制作。</source>
        <translation>Screen editor for HMI text panels, made by the HmiEditor open-source project.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>请先新建画面</source>
        <translation>Make a new screen first</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>指示灯</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>寄存器</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>功能键</source>
        <translation>Function
key</translation>
    </message>
    <message>
        <source>棒状图</source>
        <translation>Bar
graph</translation>
    </message>
    <message>
        <source>动态文本</source>
        <translation>Dyn.
text</translation>
    </message>
    <message>
        <source>取消工具</source>
        <translation>Cancel Tool</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>屏幕保护      </source>
        <translation>Screen saver</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>适合窗口</source>
        <translation>Fit to Window</translation>
    </message>
</context>
<context>
    <name>WindowStatus</name>
    <message>
        <source>文本</source>
        <translation>static text</translation>
    </message>
    <message>
        <source>动态文本</source>
        <translation>dynamic text</translation>
    </message>
    <message>
        <source>指示灯</source>
        <translation>lamp</translation>
    </message>
    <message>
        <source>寄存器</source>
        <translation>register</translation>
    </message>
    <message>
        <source>功能键</source>
        <translation>function key</translation>
    </message>
    <message>
        <source>棒状图</source>
        <translation>bar graph</translation>
    </message>
    <message>
        <source>元件 %1 %2</source>
        <translation>Element %1 %2</translation>
    </message>
    <message>
        <source>（共选中 %1 个）</source>
        <translation> (%1 selected)</translation>
    </message>
</context>
</TS>
